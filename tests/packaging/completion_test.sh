#!/usr/bin/env bash
# Runs the bash completion of quoravel-cli as bash's programmable completion
# runs it: the function that `complete` registered for the command, called
# with the words of a command line, in a folder of files whose names hold
# blanks and quotes.
#
#   completion_test.sh COMPLETION_FILE
set -u
COMPLETION="$1"
source "$(cd "$(dirname "$0")" && pwd)/../support/checks.sh"
make_work_dir cd
touch "my file.png" "my other.png" "it's.png" plain.png
mkdir "a folder"

# The completions of a command line whose last word is being typed, one a
# line, as readline would offer them.
completions() {  # words...
  bash -c '
    source "$0" || exit 1
    function=$(complete -p quoravel-cli | sed -E "s/.* -F ([^ ]+) .*/\1/")
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    "$function" quoravel-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort' "$COMPLETION" "$@"
}

completes() {  # name, expected, words...
  local name="$1" expected="$2"
  shift 2
  check "$name" "$expected" "$(completions "$@")"
}

completes "file names with blanks stay whole" "my file.png
my other.png" quoravel-cli render --png my
completes "a blank typed behind a backslash" "my file.png" quoravel-cli render --png 'my\ f'
completes "a blank typed inside quotes" "my other.png" quoravel-cli glyphs --png '"my o'
completes "a quote typed behind a backslash" "it's.png" quoravel-cli glyphs --png "it\\'"
completes "after --png=" "my file.png
my other.png" quoravel-cli glyphs --png = my
completes "a folder with a blank" "a folder" quoravel-cli render --png a
completes "every file" "a folder
it's.png
my file.png
my other.png
plain.png" quoravel-cli render --png ''
completes "the new commands" "date
describe
distance" quoravel-cli d
completes "add" "add" quoravel-cli a
completes "--format's values" "csv" quoravel-cli match --format c
completes "--bearer's values" "campeche" quoravel-cli date --bearer = c
completes "describe's options" "--bearer" quoravel-cli describe --b
completes "the bounds of a search" "--from" quoravel-cli longcount 13.0.0.0.0 --fr

finish_checks
