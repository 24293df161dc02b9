#!/usr/bin/env bash
# Starts quoravel in a real X window under Xvfb and uses it as a person would:
# steps a day, types a date, looks at the picture, then types a bad entry and
# checks the error box and that the program survives it. Then it watches the
# simulation on the screen (every sub-step seen, the pace, the memory) and
# starts the program once more on a screen too small for its window.
#
#   real_window_test.sh PROGRAM SCREEN_SAMPLER
set -u
APP="$1"
SAMPLER="$2"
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

# Sets wid to the program's window once it is shown (empty after 30 s).
wait_for_window() {
  wid=""
  for _ in $(seq 1 150); do
    wid=$(visible_windows | head -n 1)
    [ -n "$wid" ] && return
    sleep 0.2
  done
}

wait_for_window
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

# The simulation as a viewer sees it: a patch on the ring's left edge, where
# every sub-step moves the teeth. Each picture must stay at least 14 ms (one
# refresh is 16.7 ms at 60 Hz) and a step at most 250 ms. A measurement on a
# busy machine is repeated once before it counts as failed.
type_field 84 675 1
type_field 204 675 1
type_field 316 675 2000
click 440 673
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$app/status"; }
idle_kb=$(rss)
simulate_and_watch() {
  local start end
  start=$(date +%s%N)
  click 864 673  # "Simulation"
  "$SAMPLER" $((X + 90)) $((Y + 290)) 60 70 3 >"$work/samples.txt"
  end=$(date +%s%N)
  click 864 673  # "Stop"
  pictures=$(awk '/^pictures/ { print $2 }' "$work/samples.txt")
  shortest=$(awk '/^shortest_ms/ { print int($2 * 10) }' "$work/samples.txt")
  IFS=/ read -r day month year <<<"$(fields)"
  days=$(( ($(date -d "$year-$month-$day" +%s) - $(date -d "2000-01-01" +%s)) / 86400 - days_before ))
  step_ms=$(( (end - start) / 1000000 / (days > 0 ? days : 1) ))
  days_before=$((days_before + days))
  echo "simulation: $pictures pictures in 3 s, shortest $((shortest / 10)).$((shortest % 10)) ms, $days days, about $step_ms ms a step"
  [ "$pictures" -ge 120 ] && [ "$shortest" -ge 140 ] && [ "$days" -ge 1 ] && [ "$step_ms" -le 250 ]
}
days_before=0
simulate_and_watch || simulate_and_watch
check "every sub-step is seen at the pace of the screen" "yes" "$([ $? -eq 0 ] && echo yes || echo no)"

# Thirty seconds of simulation: the memory stays within 20 MB of the idle figure.
click 864 673
sleep 30
click 864 673
busy_kb=$(rss)
echo "memory: $((idle_kb / 1024)) MB idle, $((busy_kb / 1024)) MB after 30 s of simulation"
check "memory after 30 s of simulation" "yes" "$([ $((busy_kb - idle_kb)) -le 20480 ] && echo yes || echo no)"
kill "$app" 2>/dev/null
wait "$app" 2>/dev/null

# The same screen at a scale factor of 2 leaves 640 x 512 logical pixels:
# the window shrinks so that its title bar and its controls stay on it.
QT_SCALE_FACTOR=2 "$APP" >"$work/app-scaled.log" 2>&1 &
app=$!
pids+=($app)
wait_for_window
check "the scaled window appears" "yes" "$([ -n "$wid" ] && echo yes || echo no)"
if [ -n "$wid" ]; then
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  check "the scaled window lies on the screen" "yes" \
    "$([ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 1024 ] && echo yes || echo no)"
  # Logical strip coordinates doubled: the step buttons on the second row.
  strip=$((HEIGHT / 2 - 94))
  scaled_field() { read_field $((2 * 84)) $((2 * (strip + 24))); }
  before=$(scaled_field)
  click $((2 * 68)) $((2 * (strip + 68)))  # "1 Tag weiter"
  sleep 0.5
  after=$(scaled_field)
  check "the scaled window's step button works" "yes" \
    "$([ -n "$before" ] && [ "$before" != "$after" ] && echo yes || echo no)"
fi

finish
