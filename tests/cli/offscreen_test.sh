#!/usr/bin/env bash
# render and glyphs draw the same pixels whatever the surroundings say, in a
# private runtime folder of their own, and print nothing on success.
set -u
CLI="$1"
source "$(dirname "$0")/../support/checks.sh"
make_work_dir cd

# Qt's own fallback when no runtime folder is set: $TMPDIR/runtime-<uid>,
# planted here open to all. It must be neither used nor changed.
mkdir -p tmp "tmp/runtime-$(id -u)" not-mine
chmod 0755 "tmp/runtime-$(id -u)" not-mine
touch not-mine/kept

drawings=("render 2012-12-21" "render 2024-03-30 --substep 3 --scale 2" "glyphs")
for i in "${!drawings[@]}"; do
  # shellcheck disable=SC2086
  env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$CLI" ${drawings[i]} --png - >"reference-$i.png" 2>err
  check "${drawings[i]} without XDG_RUNTIME_DIR: nothing on stderr" "" "$(cat err)"
  check "${drawings[i]}: Qt's fallback folder untouched, our own removed" \
    "755 runtime-$(id -u)" "$(stat -c %a "tmp/runtime-$(id -u)") $(ls -A tmp)"

  for surroundings in "QT_SCALE_FACTOR=2" "QT_FONT_DPI=200" "QT_SCREEN_SCALE_FACTORS=3" \
      "QT_USE_PHYSICAL_DPI=1" "QT_SCALE_FACTOR=1.5 QT_FONT_DPI=144 QT_USE_PHYSICAL_DPI=1" \
      "XDG_RUNTIME_DIR=$work/not-mine" "TMPDIR=$work/missing"; do
    # shellcheck disable=SC2086
    env $surroundings "$CLI" ${drawings[i]} --png - >drawn.png 2>err; rc=$?
    check "${drawings[i]} with $surroundings: status and stderr" "0:" "$rc:$(cat err)"
    check "${drawings[i]} with $surroundings: the same PNG" "same" \
      "$(cmp -s "reference-$i.png" drawn.png && echo same || echo differs)"
  done
done
check "a runtime folder given is left as it was" "755 kept" "$(stat -c %a not-mine) $(ls -A not-mine)"
check "a missing TMPDIR is not made" "no" "$([ -e missing ] && echo yes || echo no)"

# A closed standard output is not taken by a file of Qt's.
out=$("$CLI" render 2012-12-21 --png /dev/stdout 2>&1 >&-); rc=$?
check "render --png /dev/stdout with standard output closed" \
  "1:quoravel-cli render: cannot write '/dev/stdout': Bad file descriptor" "$rc:$out"

finish_checks
