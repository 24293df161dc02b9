#!/bin/bash
# `quoravel --help` and the manual page list the same keys, each once, and
# name the zoom keys without the ambiguous "Ctrl++".
set -euo pipefail
APP=$1
DOCS=$2

# The key column of --help's "Keys:" section (two spaces before the text).
help_keys=$("$APP" --help | sed -n '/^Keys:$/,/^$/p' | sed -E -n 's/^  (.*[^ ]) {2,}.*/\1/p')
# The bold lines of the manual page's KEYS section.
man_keys=$("$DOCS" man-window | sed -n '/^\.SH KEYS$/,/^\.SH /p' | sed -n 's/^\.B //p' | sed 's/\\-/-/g')

fail=0
if [ -z "$help_keys" ]; then
  echo "FAIL: --help lists no keys"
  fail=1
fi
if [ "$help_keys" != "$man_keys" ]; then
  echo "FAIL: --help and the manual page list different keys"
  diff <(echo "$help_keys") <(echo "$man_keys") || true
  fail=1
fi
for key in Right Left Space Home F5 F11 Ctrl+Plus Ctrl+Minus Ctrl+0 Ctrl+C Ctrl+S; do
  if ! tr ',' '\n' <<<"$help_keys" | sed 's/^ *//' | grep -qxF -- "$key"; then
    echo "FAIL: --help does not list $key"
    fail=1
  fi
done
if grep -qF -- '++' <<<"$help_keys"; then
  echo "FAIL: an ambiguous key name: $(grep -F -- '++' <<<"$help_keys")"
  fail=1
fi
duplicates=$(tr ',' '\n' <<<"$help_keys" | sed 's/^ *//' | sort | uniq -d)
if [ -n "$duplicates" ]; then
  echo "FAIL: keys listed twice: $duplicates"
  fail=1
fi
[ $fail -eq 0 ] && echo "PASS: --help and the manual page list the same $(wc -l <<<"$help_keys") key rows"
exit $fail
