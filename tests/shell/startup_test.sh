#!/usr/bin/env bash
# quoravel's start without a window: --help and --version print and exit, a
# bad argument (Qt's own options among them) is one line and exit code 2,
# and every environment in which no window can open ends in one line that
# says what failed and what to do, with exit code 1, however it fails.
#
#   startup_test.sh PROGRAM
set -u
APP="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
tip="to get the picture anyway run 'quoravel-cli render --png quoravel.png'"
tip_pattern="to get the picture anyway run 'quoravel-cli render --png quoravel\\.png'"

# An expected message is the text itself, or after a "~" an extended
# regular expression for it.
same_message() {  # expected, actual
  if [ "${1:0:1}" = "~" ]; then [[ "$2" =~ ^${1:1}$ ]]; else [ "$1" = "$2" ]; fi
}

expect() {  # name, exit code, stdout pattern ("" for none), stderr line ("" for none), command...
  local name="$1" code="$2" out="$3" err="$4"
  shift 4
  "$@" >"$work/out" 2>"$work/err"
  local got=$?
  local lines
  lines=$(wc -l <"$work/err")
  if [ "$got" -ne "$code" ] || { [ -n "$out" ] && ! grep -qE "$out" "$work/out"; } ||
     { [ -z "$out" ] && [ -s "$work/out" ]; } ||
     { [ -n "$err" ] && { [ "$lines" -ne 1 ] || ! same_message "$err" "$(cat "$work/err")"; }; } ||
     { [ -z "$err" ] && [ -s "$work/err" ]; }; then
    failed=$((failed + 1))
    echo "FAIL $name: exit $got"
    sed 's/^/  stdout: /' "$work/out" | head -5
    sed 's/^/  stderr: /' "$work/err" | head -10
  fi
}

clean=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work")
expect "--help" 0 '^Usage: quoravel \[YYYY-MM-DD\]' "" "${clean[@]}" "$APP" --help
expect "--help lists the keys" 0 '^  F11 +full screen' "" "${clean[@]}" "$APP" --help
expect "--version" 0 '^quoravel [0-9]+\.[0-9]+\.[0-9]+$' "" "${clean[@]}" "$APP" --version
expect "no display at all" 1 '' "quoravel: no display found; $tip" "${clean[@]}" "$APP"
expect "a display nobody answers" 1 '' "quoravel: cannot use the display (DISPLAY=:4711); $tip" \
  "${clean[@]}" DISPLAY=:4711 "$APP"
# The platform is named where it is the cause, not the display.
platforms='[a-z0-9-]+(, [a-z0-9-]+)*'
expect "an unknown platform" 1 '' \
  "~quoravel: there is no windowing platform 'nowhere'; QT_QPA_PLATFORM takes one of $platforms; $tip_pattern" \
  "${clean[@]}" QT_QPA_PLATFORM=nowhere "$APP"
expect "an unknown platform beside a display" 1 '' \
  "~quoravel: there is no windowing platform 'bogus'; QT_QPA_PLATFORM takes one of $platforms; $tip_pattern" \
  "${clean[@]}" QT_QPA_PLATFORM=bogus DISPLAY=:4711 "$APP"
# Qt's own options are not taken from the command line.
for option in -platform -reverse -style; do
  expect "$option is no option of the program" 2 '' "quoravel: unknown option '$option' (see quoravel --help)" \
    "${clean[@]}" "$APP" "$option" bogus
done
expect "a date that does not exist" 2 '' "quoravel: date '2012-13-01' does not exist in the Gregorian calendar" \
  "${clean[@]}" "$APP" 2012-13-01
expect "a date outside the window's years" 2 '' \
  "quoravel: date '10000-01-01' is outside 0001-01-01..9999-12-31, the years the window shows" \
  "${clean[@]}" "$APP" 10000-01-01
# What the environment holds is escaped: no escape sequence reaches the terminal.
expect "display settings are escaped" 1 '' \
  "quoravel: cannot use the display (DISPLAY=\\x1b[31m:4711\\u202e); $tip" \
  "${clean[@]}" DISPLAY=$'\e[31m:4711\xe2\x80\xae' "$APP"
# "--" ends the options: what follows is the date.
expect "-- before the date" 1 '' "quoravel: no display found; $tip" "${clean[@]}" "$APP" -- 2012-12-21
expect "-- makes what follows a date" 2 '' "quoravel: '--help' is not a date of the form YYYY-MM-DD" \
  "${clean[@]}" "$APP" -- --help
expect "a good date and no display" 1 '' "quoravel: no display found; $tip" "${clean[@]}" "$APP" 2012-12-21
# The check asks which platforms Qt will try: a Wayland session tries
# Wayland first and then X11; in a list, a platform that is there decides.
expect "a Wayland session with no display" 1 '' "quoravel: no display found; $tip" \
  "${clean[@]}" XDG_SESSION_TYPE=wayland "$APP"
expect "a list of platforms and a display nobody answers" 1 '' \
  "quoravel: cannot use the display (QT_QPA_PLATFORM=nowhere;xcb, DISPLAY=:4711); $tip" \
  "${clean[@]}" "QT_QPA_PLATFORM=nowhere;xcb" DISPLAY=:4711 "$APP"
# Wayland: its display is named where Qt has the platform, else the platform.
if "${clean[@]}" QT_QPA_PLATFORM=nowhere "$APP" 2>&1 | grep -q 'one of .*\bwayland\b'; then
  wayland="quoravel: cannot use the display (QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY=wayland-42); $tip"
else
  wayland="~quoravel: there is no windowing platform 'wayland'; QT_QPA_PLATFORM takes one of $platforms; $tip_pattern"
fi
expect "a Wayland socket that is not there" 1 '' "$wayland" \
  "${clean[@]}" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-42 "$APP"

# What cannot work is refused before Qt starts, in one line, at once: a
# platform that shows no window, a scale factor no window can be drawn at.
# (Where Qt lacks the plugin, it is refused as no platform at all.)
for platform in linuxfb vkkhrdisplay minimal eglfs; do
  expect "QT_QPA_PLATFORM=$platform" 1 '' \
    "~quoravel: (the windowing platform '$platform' cannot show the window here|there is no windowing platform '$platform'); QT_QPA_PLATFORM takes one of $platforms; $tip_pattern" \
    timeout 5 "${clean[@]}" QT_QPA_PLATFORM=$platform "$APP"
done
for factor in 0 nan inf 50 -2; do
  expect "QT_SCALE_FACTOR=$factor" 1 '' \
    "quoravel: QT_SCALE_FACTOR=$factor is no scale factor the window can use; it takes a number from 0.25 to 8; $tip" \
    timeout 5 "${clean[@]}" QT_SCALE_FACTOR=$factor DISPLAY=:4711 "$APP"
done

# No font draws the read-outs, nor the window's message about it: that one
# line on standard error, and exit code 1.
expect "no fonts at all" 1 '' \
  "quoravel: no installed font draws the digits and letters of the read-outs; install one, such as DejaVu Sans" \
  timeout 5 "${clean[@]}" QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE="$(cd "$(dirname "$0")" && pwd)/no-fonts.conf" "$APP"

[ "$failed" -eq 0 ] && echo "all start-up cases passed"
exit "$failed"
