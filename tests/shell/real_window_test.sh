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
source "$(dirname "$0")/../support/real_window.sh"
trap stop_real_window EXIT
source "$(dirname "$0")/../support/checks.sh"

start_xvfb 1280x1024 || exit 1
work="$real_window_dir"
start_program "$APP"

wait_for_window
check "the window appears" "yes" "$([ -n "$wid" ] && echo yes || echo no)"
[ -n "$wid" ] || { cat "$work/app.log"; finish_checks; }
check "client size" "984x705" "${WIDTH}x${HEIGHT}"

today=$(date +%-d/%-m/%Y)
tomorrow=$(date -d tomorrow +%-d/%-m/%Y)
check "the fields show today" "$today" "$(fields)"

click "${FORWARD_BUTTON[@]}"
sleep 0.5
check "one day forward" "$tomorrow" "$(fields)"

enter_date 21 12 2012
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

type_field "${DAY_FIELD[@]}" abc
click "${ACCEPT_BUTTON[@]}"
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
# every sub-step moves the teeth. No picture may be seen to stay less than
# 14 ms (one refresh is 16.7 ms at 60 Hz), judged by the longest it can have
# stayed given when the sampler looked, so the sampler's own lateness on a
# busy machine cannot fail it; and the simulation must turn at least 6.5
# days a second (eight refreshes a day allow 7.5; each picture also waits
# for the spread between a typical and the fastest drawing, about 1.3 ms
# under Xvfb, so about 6.8 is what this machine shows). The first three seconds are
# not judged: in its first twenty days or so the simulation meets each
# ring label at each angle for the first time and draws it once, which
# lengthens the pictures. A measurement on a busy machine is repeated once
# before it counts as failed.
enter_date 1 1 2000
simulate_and_watch() {
  local start end
  click "${SIMULATION_BUTTON[@]}"
  start=$(date +%s%N)
  "$SAMPLER" $((X + 90)) $((Y + 290)) 60 70 3 >"$work/samples.txt"
  end=$(date +%s%N)
  xdotool mousemove $((X + SIMULATION_BUTTON[0])) $((Y + SIMULATION_BUTTON[1])) click 1  # "Stop"
  stopped=$(date +%s%N)
  sleep 0.3
  pictures=$(awk '/^pictures/ { print $2 }' "$work/samples.txt")
  shortest=$(awk '/^shortest_bound_ms/ { print int($2 * 10) }' "$work/samples.txt")
  median=$(awk '/^median_ms/ { print $2 }' "$work/samples.txt")
  IFS=/ read -r day month year <<<"$(fields)"
  days=$(( ($(date -d "$year-$month-$day" +%s) - $(date -d "2000-01-01" +%s)) / 86400 - days_before ))
  days_before=$((days_before + days))
  # Days turned from the click on "Simulation" (0.3 s before the sampling)
  # to the click on "Stop", in tenths of a day a second.
  rate=$(( days * 10000000000 / (stopped - start + 300000000) ))
  echo "simulation: $pictures pictures in 3 s, shortest at most $((shortest / 10)).$((shortest % 10)) ms, median $median ms, $days days, $((rate / 10)).$((rate % 10)) days a second"
  [ "$pictures" -ge 120 ] && [ "$shortest" -ge 140 ] && [ "$rate" -ge 65 ]
}
days_before=0
simulate_and_watch  # the warm-up
simulate_and_watch || simulate_and_watch
check "every sub-step is seen at the pace of the screen" "yes" "$([ $? -eq 0 ] && echo yes || echo no)"

kill "$app" 2>/dev/null
wait "$app" 2>/dev/null

# The same screen at a scale factor of 2 leaves 640 x 512 logical pixels:
# the window shrinks so that its title bar and its controls stay on it.
start_program env QT_SCALE_FACTOR=2 "$APP"
wait_for_window
check "the scaled window appears" "yes" "$([ -n "$wid" ] && echo yes || echo no)"
if [ -n "$wid" ]; then
  check "the scaled window lies on the screen" "yes" \
    "$([ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 1024 ] && echo yes || echo no)"
  # Logical strip coordinates doubled: the step buttons on the second row.
  strip=$((HEIGHT / 2 - 94))
  scaled_field() { read_field $((2 * DAY_FIELD[0])) $((2 * (strip + 24))); }
  before=$(scaled_field)
  click $((2 * 68)) $((2 * (strip + 68)))  # "1 Tag weiter"
  sleep 0.5
  after=$(scaled_field)
  check "the scaled window's step button works" "yes" \
    "$([ -n "$before" ] && [ "$before" != "$after" ] && echo yes || echo no)"
fi

finish_checks
