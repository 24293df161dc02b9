#!/usr/bin/env bash
# quoravel's start without a window: --help and --version print and exit,
# and every environment in which no window can open ends in one line that
# says what to do, with exit code 1, however the environment fails.
#
#   startup_test.sh PROGRAM
set -u
APP="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
tip="to get the picture anyway run 'quoravel-cli render --png quoravel.png'"

expect() {  # name, exit code, stdout pattern ("" for none), stderr line ("" for none), command...
  local name="$1" code="$2" out="$3" err="$4"
  shift 4
  "$@" >"$work/out" 2>"$work/err"
  local got=$?
  local lines
  lines=$(wc -l <"$work/err")
  if [ "$got" -ne "$code" ] || { [ -n "$out" ] && ! grep -qE "$out" "$work/out"; } ||
     { [ -z "$out" ] && [ -s "$work/out" ]; } ||
     { [ -n "$err" ] && { [ "$lines" -ne 1 ] || [ "$(cat "$work/err")" != "$err" ]; }; } ||
     { [ -z "$err" ] && [ -s "$work/err" ]; }; then
    failed=$((failed + 1))
    echo "FAIL $name: exit $got"
    sed 's/^/  stdout: /' "$work/out" | head -5
    sed 's/^/  stderr: /' "$work/err" | head -10
  fi
}

clean=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work")
expect "--help" 0 '^Usage: quoravel' "" "${clean[@]}" "$APP" --help
expect "--version" 0 '^quoravel [0-9]+\.[0-9]+\.[0-9]+$' "" "${clean[@]}" "$APP" --version
expect "no display at all" 1 '' "quoravel: no display found; $tip" "${clean[@]}" "$APP"
expect "a display nobody answers" 1 '' "quoravel: cannot use the display (DISPLAY=:4711); $tip" \
  "${clean[@]}" DISPLAY=:4711 "$APP"
expect "an unknown platform" 1 '' "quoravel: cannot use the display (QT_QPA_PLATFORM=nowhere); $tip"  \
  "${clean[@]}" QT_QPA_PLATFORM=nowhere "$APP" --some-ignored-argument
expect "a Wayland socket that is not there" 1 '' \
  "quoravel: cannot use the display (QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY=wayland-42); $tip" \
  "${clean[@]}" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-42 "$APP"

[ "$failed" -eq 0 ] && echo "all start-up cases passed"
exit "$failed"
