#!/usr/bin/env bash
# Where the drawing commands' PNG goes when --png names standard output, a
# link to it, or a file that may not be written. (The file rules themselves
# are tested on the writer, in tests/file_output/png_file_test.cpp.)
set -u
CLI="$1"
source "$(dirname "$0")/../support/checks.sh"
make_work_dir cd

same() {  # name, file, file
  check "$1" "same" "$(cmp -s "$2" "$3" && echo same || echo differs)"
}

"$CLI" render 2012-12-21 --png - >picture.png
"$CLI" glyphs --png - >sheet.png
check "the references are PNG" "PNG PNG" \
  "$(head -c 4 picture.png | tail -c 3) $(head -c 4 sheet.png | tail -c 3)"

# /dev/stdout is written into, whatever standard output is; the link stays,
# and glyphs prints no name after the PNG data.
"$CLI" glyphs --png /dev/stdout >redirected.png 2>err; rc=$?
check "glyphs --png /dev/stdout > file: status and stderr" "0:" "$rc:$(cat err)"
same "glyphs --png /dev/stdout > file: the file holds the sheet" sheet.png redirected.png
check "/dev/stdout is still a link" "yes" "$([ -L /dev/stdout ] && echo yes || echo no)"
"$CLI" glyphs --png /dev/stdout 2>err | cat >piped.png; rc=${PIPESTATUS[0]}
check "glyphs --png /dev/stdout | cat: status and stderr" "0:" "$rc:$(cat err)"
same "glyphs --png /dev/stdout | cat: nothing after the PNG data" sheet.png piped.png
printf 'head;' >log
"$CLI" render 2012-12-21 --png /dev/stdout >>log
same "render --png /dev/stdout >> log: appended" <(printf 'head;'; cat picture.png) log

# A link of the user's own to the descriptor.
ln -s /proc/self/fd/1 out
"$CLI" render 2012-12-21 --png out >real.png; rc=$?
check "render --png LINK-TO-STDOUT: status" "0" "$rc"
same "render --png LINK-TO-STDOUT: the redirected file holds the picture" picture.png real.png
check "the link stays" "/proc/self/fd/1" "$(readlink out)"

# A file name still prints the name; a read-only file is refused, untouched.
check "glyphs --png FILE prints the name" "sheet-file.png" "$("$CLI" glyphs --png sheet-file.png)"
printf 'kept' >ro.png
chmod 0444 ro.png
out=$("$CLI" render 2012-12-21 --png ro.png 2>err); rc=$?
check "render --png READ-ONLY: status, stdout, message" \
  "1::quoravel-cli render: cannot write 'ro.png': the file is read-only" "$rc:$out:$(cat err)"
check "the read-only file is untouched" "kept" "$(cat ro.png)"

# Standard output on a terminal takes no PNG data.
if command -v script >/dev/null; then
  for command in "render 2012-12-21" "glyphs"; do
    shown=$(script -qec "'$CLI' $command --png -" /dev/null </dev/null); rc=$?
    check "$command --png - on a terminal: status" "2" "$rc"
    check "$command --png - on a terminal: one line" \
      "quoravel-cli ${command%% *}: --png - writes PNG data to standard output, which is a terminal; redirect it to a file or a program, or give a file name" \
      "$(printf '%s' "$shown" | tr -d '\r')"
  done
else
  echo "no 'script' to make a terminal: terminal cases skipped"
fi

# In a PID namespace of its own (its /proc still the outer one), standard
# output is still recognised by the file it is: the log is appended to.
if unshare -p -f true 2>/dev/null; then
  printf 'head;' >log
  unshare -p -f sh -c "'$CLI' render 2012-12-21 --png /dev/stdout >> log"
  same "in a PID namespace, --png /dev/stdout >> log: appended" <(printf 'head;'; cat picture.png) log
else
  echo "unshare -p refused here: PID namespace case skipped"
fi

# A terminal reached through a name is refused as --png - is.
if command -v script >/dev/null; then
  for name in /dev/stdout /proc/self/fd/1; do
    shown=$(script -qec "'$CLI' render 2012-12-21 --png $name" /dev/null </dev/null); rc=$?
    check "render --png $name on a terminal: status" "2" "$rc"
    check "render --png $name on a terminal: one line" \
      "quoravel-cli render: --png '$name' is a terminal, which takes no PNG data; give a file name, or redirect --png - to a file or a program" \
      "$(printf '%s' "$shown" | tr -d '\r')"
  done
fi

# Deaths and failures mid-render leave no temporary file and no runtime folder.
mkdir tmp
export TMPDIR=$work/tmp
statuses=$( ("$CLI" render 2012-12-21 --png - --scale 2 2>err | head -c1 >/dev/null
             echo "${PIPESTATUS[0]}") )
check "render --png - | head -c1: status and message" \
  "1:quoravel-cli render: write error: Broken pipe" "$statuses:$(cat err)"
printf 'an older picture' >limited.png
(ulimit -f 50; "$CLI" render 2012-12-21 --png limited.png --scale 2 2>err); rc=$?
check "render under ulimit -f 50: status and message" \
  "1:quoravel-cli render: cannot write 'limited.png': File too large" "$rc:$(cat err)"
check "render under ulimit -f 50: the old file whole" "an older picture" "$(cat limited.png)"
for signal in TERM INT HUP QUIT; do
  for delay in 0.05 0.15 0.3; do
    env --default-signal "$CLI" render 2012-12-21 --png "killed-$signal.png" --scale 3 2>/dev/null &
    pid=$!
    sleep "$delay"
    kill -s "$signal" "$pid" 2>/dev/null
    wait "$pid"
  done
done
unset TMPDIR
check "no runtime folder is left behind" "" "$(ls -A tmp)"
check "no temporary file is left behind" "" "$(find "$work" -name '.quoravel-*')"
finish_checks
