#!/usr/bin/env bash
# Starts quoravel in a real X window under Xvfb and uses it as a person would:
# steps a day, types a date, looks at the picture, then types a bad entry and
# checks the error box and that the program survives it.
set -u
APP="$1"
work=$(mktemp -d)
passed=0
failed=0
pids=()

cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

check() {  # name, expected, actual
  if [ "$2" == "$3" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s: expected [%s], got [%s]\n' "$1" "$2" "$3"
  fi
}

finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
  exit $?
}

# A free display number.
display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY="$display"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

"$APP" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)

visible_windows() { xdotool search --onlyvisible --class quoravel 2>/dev/null; }

wid=""
for _ in $(seq 1 150); do
  wid=$(visible_windows | head -n 1)
  [ -n "$wid" ] && break
  sleep 0.2
done
check "the window appears" "yes" "$([ -n "$wid" ] && echo yes || echo no)"
[ -n "$wid" ] || { cat "$work/app.log"; finish; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$wid")"  # X, Y, WIDTH, HEIGHT of the client area
check "client size" "984x705" "${WIDTH}x${HEIGHT}"

click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.3; }

# Reads an entry field through the clipboard: select all, copy.
read_field() {  # x, y of the field in the window
  click "$1" "$2"
  xdotool key --clearmodifiers ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null
}

fields() { echo "$(read_field 84 675)/$(read_field 204 675)/$(read_field 316 675)"; }

type_field() {  # x, y, text
  click "$1" "$2"
  xdotool key --clearmodifiers ctrl+a BackSpace
  xdotool type --delay 20 "$3"
}

today=$(date +%-d/%-m/%Y)
tomorrow=$(date -d tomorrow +%-d/%-m/%Y)
check "the fields show today" "$today" "$(fields)"

click 612 673  # "1 Tag weiter"
sleep 0.5
check "one day forward" "$tomorrow" "$(fields)"

type_field 84 675 21
type_field 204 675 12
type_field 316 675 2012
click 440 673  # "Datum übernehmen"
sleep 0.8
check "the typed date is accepted" "21/12/2012" "$(fields)"

xdotool mousemove $((X + 980)) $((Y + 640))  # keep the pointer off the picture
sleep 0.3
import -window root "$work/shot.png"
pixel() { convert "$work/shot.png" -format "%[fx:int(255*p{$((X + $1)),$((Y + $2))}.r)],%[fx:int(255*p{$((X + $1)),$((Y + $2))}.g)],%[fx:int(255*p{$((X + $1)),$((Y + $2))}.b)]" info:; }
check "hub of the 13-tooth gear" "255,255,160" "$(pixel 410 325)"
check "white disc of the 13-tooth gear" "255,255,255" "$(pixel 410 385)"
check "cream band of the Haab' gear" "255,255,224" "$(pixel 600 355)"
check "background" "255,255,255" "$(pixel 5 150)"
check "control strip" "240,240,240" "$(pixel 500 700)"

type_field 84 675 abc
click 440 673
box=""
for _ in $(seq 1 50); do
  box=$(visible_windows | grep -v "^$wid\$" | head -n 1)
  [ -n "$box" ] && break
  sleep 0.2
done
check "the error box appears" "yes" "$([ -n "$box" ] && echo yes || echo no)"
if [ -n "$box" ]; then
  check "the error box is titled Quoravel" "Quoravel" "$(xdotool getwindowname "$box" 2>/dev/null)"
  # The message is selectable: click into it, select all, copy.
  eval "$(xdotool getwindowgeometry --shell "$box" | sed 's/^/BOX_/')"
  xdotool mousemove $((BOX_X + BOX_WIDTH / 2)) $((BOX_Y + 23)) click 1
  sleep 0.3
  xdotool key --clearmodifiers ctrl+a ctrl+c
  sleep 0.4
  check "the error box message" "'abc' is not a valid integer value." \
    "$(xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null)"
  xdotool key --clearmodifiers Return
  sleep 0.8
  check "the error box closes" "" "$(visible_windows | grep -v "^$wid\$")"
fi
check "the program survives" "yes" "$(kill -0 "$app" 2>/dev/null && echo yes || echo no)"
check "the date stays after the bad entry" "abc/12/2012" "$(fields)"

finish
