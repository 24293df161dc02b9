#!/usr/bin/env bash
# Writes pictures onto a full disk: a small tmpfs. A failed write must leave
# no file behind and an older file untouched. Needs to mount a file system;
# where that is not allowed the test reports itself skipped (status 77).
set -u
CLI="$1"
failed=0
disk=$(mktemp -d)
if ! mount -t tmpfs -o size=64k tmpfs "$disk" 2>/dev/null; then
  rmdir "$disk"
  echo "cannot mount a tmpfs here: skipped"
  exit 77
fi
trap 'umount "$disk"; rmdir "$disk"' EXIT

check() {  # name, expected, actual
  if [ "$2" != "$3" ]; then
    failed=$((failed + 1))
    printf 'FAIL %s\n--- expected\n%s\n--- actual\n%s\n' "$1" "$2" "$3"
  fi
}

printf 'an older picture' >"$disk/kept.png"
for args in "render 2012-12-21 --scale 2" "glyphs"; do
  for target in kept.png new.png; do
    # shellcheck disable=SC2086
    out=$("$CLI" $args --png "$disk/$target" 2>"$disk/../full-disk-stderr.$$"); rc=$?
    err=$(cat "$disk/../full-disk-stderr.$$"); rm -f "$disk/../full-disk-stderr.$$"
    check "$args onto $target: status" "1" "$rc"
    check "$args onto $target: stdout" "" "$out"
    check "$args onto $target: message" \
      "quoravel-cli ${args%% *}: cannot write '$disk/$target': No space left on device" "$err"
    check "$args onto $target: the folder afterwards" "kept.png" "$(ls -A "$disk")"
    check "$args onto $target: the older picture" "an older picture" "$(cat "$disk/kept.png")"
  done
done

[ "$failed" -eq 0 ] && echo "full disk: all passed"
[ "$failed" -eq 0 ]
