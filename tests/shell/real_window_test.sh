#!/usr/bin/env bash
# Starts quoravel in a real X window under Xvfb and uses it as a person would:
# steps a day, types a date and accepts it with Return, looks at the picture
# (today's pixels), rests the pointer on a glyph, opens the legend, steps with
# the keys, types a bad entry and checks the error box, types while the
# simulation runs, clicks fifty times at once, and watches the simulation on
# the screen (every sub-step seen, the pace). Then, under a window manager,
# it starts the program in three languages on a given day and closes it in
# the middle of a backlog of clicks; and on a large screen it makes the
# window twice its size and compares the picture with quoravel-cli's.
# A screen reader's view (at-spi) reads names, texts and tooltips.
#
#   dbus-run-session -- real_window_test.sh PROGRAM SCREEN_SAMPLER CLI
set -u
APP="$1"
SAMPLER="$2"
CLI="$3"
source "$(dirname "$0")/../support/real_window.sh"
trap stop_real_window EXIT
source "$(dirname "$0")/../support/checks.sh"

start_xvfb 1280x1024 || exit 1
work="$real_window_dir"
start_accessibility
start_program env LANG=de_DE.UTF-8 "$APP"

wait_for_window
check "the window appears" "yes" "$([ -n "$wid" ] && echo yes || echo no)"
[ -n "$wid" ] || { cat "$work/app.log"; finish_checks; }
check "client size" "984x705" "${WIDTH}x${HEIGHT}"

german_fields() { accessible_fields Tag Monat Jahr; }
today=$(date +%-d/%-m/%Y)
tomorrow=$(date -d tomorrow +%-d/%-m/%Y)
check "the fields show today" "$today" "$(german_fields)"

click_strip "${FORWARD_BUTTON[@]}"
sleep 0.5
check "one day forward" "$tomorrow" "$(german_fields)"

# Return in Jahr accepts the typed date.
type_field "${DAY_FIELD[@]}" 21
type_field "${MONTH_FIELD[@]}" 12
type_field "${YEAR_FIELD[@]}" 2012
xdotool key --clearmodifiers Return
sleep 0.8
check "Return in Jahr accepts the typed date" "21/12/2012" "$(german_fields)"

# At the window's own size the picture is today's picture, pixel for pixel,
# inside the frame that says the picture has the keys again after Return.
xdotool mousemove $((X + 980)) $((Y + 640))  # keep the pointer off the picture
sleep 0.3
import -window root "$work/shot.png"
pixel() { convert "$work/shot.png" -format "%[fx:int(255*p{$((X + $1)),$((Y + $2))}.r)],%[fx:int(255*p{$((X + $1)),$((Y + $2))}.g)],%[fx:int(255*p{$((X + $1)),$((Y + $2))}.b)]" info:; }
check "hub of the 13-tooth gear" "255,255,160" "$(pixel 410 325)"
check "control strip" "240,240,240" "$(pixel 500 700)"
convert "$work/shot.png" -crop "980x647+$((X + 2))+$((Y + 2))" +repage "$work/shown.png"
LANG=de_DE.UTF-8 "$CLI" render 2012-12-21 --png - | convert - -crop "980x647+2+2" +repage "$work/rendered.png"
check "the picture at 984 x 705 is render's, pixel for pixel" "0" \
  "$(compare -metric AE "$work/shown.png" "$work/rendered.png" null: 2>&1)"
check "a screen reader reads the date out" \
  "Kalenderrunde	Tzolk'in 4 Ahau (Ajaw), Haab' 3 Kankin (K'ank'in), gregorianisch 21.12.2012, Lange Zählung 13.0.0.0.0, Herr der Nacht G9" \
  "$(accessible | awk -F'\t' '$2 == "Kalenderrunde" { print $2 "\t" $3 }')"
check "each field is named by its label" "Tag Monat Jahr" \
  "$(accessible | awk -F'\t' '$1 == "text" { printf "%s%s", sep, $2; sep = " " }')"

# The pointer resting on the day sign where the gears mesh names it (Ahau
# stands about 219 pixels right of the ring's centre, 342, 325).
xdotool mousemove $((X + 561)) $((Y + 325))
sleep 1.8
check "the tooltip at the mesh" "Ahau (Ajaw), Tageszeichen 20 von 20" \
  "$(accessible | awk -F'\t' '$1 == "tool tip" { split($2, line, "\\\\n"); print line[1] }')"
xdotool mousemove $((X + 980)) $((Y + 640))

# F1 opens the legend.
xdotool key --clearmodifiers F1
sleep 1
check "F1 opens the legend" "yes" \
  "$(accessible | awk -F'\t' '$1 == "dialog" && $2 == "Legende" { found = 1 } END { print found ? "yes" : "no" }')"
xdotool key --clearmodifiers Escape
sleep 0.5
check "Escape closes the legend" "" "$(visible_windows | grep -v "^$wid\$")"

# The picture takes the focus when clicked; then Right steps a day.
click 150 120
xdotool key --clearmodifiers Right
sleep 0.6
check "Right with the picture focused steps a day" "22/12/2012" "$(german_fields)"

type_field "${DAY_FIELD[@]}" abc
click_strip "${ACCEPT_BUTTON[@]}"
box=""
for _ in $(seq 1 50); do
  box=$(visible_windows | grep -v "^$wid\$" | head -n 1)
  [ -n "$box" ] && break
  sleep 0.2
done
check "the error box appears" "yes" "$([ -n "$box" ] && echo yes || echo no)"
if [ -n "$box" ]; then
  check "the error box is titled Quoravel" "Quoravel" "$(xdotool getwindowname "$box" 2>/dev/null)"
  check "the error box message, in the window's language" \
    "„abc“ im Feld Tag ist keine ganze Zahl: Tag, Monat und Jahr nehmen ganze Zahlen wie 21, 12 und 2012." \
    "$(accessible | awk -F'\t' '$1 == "label" && $2 ~ /ganze Zahl/ { print $2 }')"
  xdotool key --clearmodifiers Return
  sleep 0.8
  check "the error box closes" "" "$(visible_windows | grep -v "^$wid\$")"
fi
check "the program survives" "yes" "$(kill -0 "$app" 2>/dev/null && echo yes || echo no)"
check "the date stays after the bad entry" "abc/12/2012" "$(german_fields)"

# Typing while the simulation runs: the year typed stays while the days go
# on, and Return applies it.
enter_date 1 1 2000
click_strip "${SIMULATION_BUTTON[@]}"
type_field "${YEAR_FIELD[@]}" 1700
sleep 1
IFS=/ read -r day month year <<<"$(german_fields)"
check "a year typed during the simulation stays" "1700, and the days go on" \
  "$year$([ "$day/$month" != "1/1" ] && echo ", and the days go on")"
xdotool key --clearmodifiers Return
sleep 0.5
IFS=/ read -r day month year <<<"$(german_fields)"
check "Return applies the typed year and the simulation goes on from it" "1700" "$year"
click_strip "${SIMULATION_BUTTON[@]}"  # "Stop"
sleep 0.4

# Fifty quick clicks on "1 Tag weiter": one step waits while one turns, so
# the window is still within a step of their end and moves a handful of
# days, not fifty.
enter_date 1 1 2000
xdotool mousemove $((X + FORWARD_BUTTON[0])) $(($(strip_y "${FORWARD_BUTTON[1]}") + Y))
xdotool click --repeat 50 --delay 8 1
sleep 0.6  # two steps at 60 Hz, with room for a slow machine
after=$(german_fields)
sleep 0.5
later=$(german_fields)
IFS=/ read -r day month year <<<"$later"
days=$(( ($(date -d "$year-$month-$day" +%s) - $(date -d 2000-01-01 +%s)) / 86400 ))
echo "fifty clicks: $days days"
check "fifty quick clicks: the window settles within a step or two of the last" "$after" "$later"
check "fifty quick clicks turn a handful of days, not fifty" "yes" "$([ "$days" -lt 20 ] && echo yes || echo "no: $days")"

# The simulation as a viewer sees it: a patch on the ring's left edge, where
# every sub-step moves the teeth. No picture may be seen to stay less than
# 14 ms (one refresh is 16.7 ms at 60 Hz), judged by the longest it can have
# stayed given when the sampler looked, so the sampler's own lateness on a
# busy machine cannot fail it. How fast the simulation turns depends on the
# machine and is measured by the benchmarks and the measuring tools, not
# here; the figures are printed for the log. The first run warms the labels.
enter_date 1 1 2000
simulate_and_watch() {
  local start
  click_strip "${SIMULATION_BUTTON[@]}"
  start=$(date +%s%N)
  "$SAMPLER" $((X + 90)) $((Y + 290)) 60 70 3 >"$work/samples.txt"
  xdotool mousemove $((X + SIMULATION_BUTTON[0])) $((Y + $(strip_y "${SIMULATION_BUTTON[1]}"))) click 1  # "Stop"
  stopped=$(date +%s%N)
  sleep 0.3
  pictures=$(awk '/^pictures/ { print $2 }' "$work/samples.txt")
  shortest=$(awk '/^shortest_bound_ms/ { print int($2 * 10) }' "$work/samples.txt")
  median=$(awk '/^median_ms/ { print $2 }' "$work/samples.txt")
  IFS=/ read -r day month year <<<"$(german_fields)"
  days=$(( ($(date -d "$year-$month-$day" +%s) - $(date -d "2000-01-01" +%s)) / 86400 - days_before ))
  days_before=$((days_before + days))
  # Days turned from the click on "Simulation" (0.3 s before the sampling)
  # to the click on "Stop", in tenths of a day a second.
  rate=$(( days * 10000000000 / (stopped - start + 300000000) ))
  echo "simulation: $pictures pictures in 3 s, shortest at most $((shortest / 10)).$((shortest % 10)) ms, median $median ms, $days days, $((rate / 10)).$((rate % 10)) days a second"
  [ "$pictures" -ge 8 ] && [ "$days" -ge 1 ] && [ "$shortest" -ge 140 ]
}
days_before=0
simulate_and_watch  # the warm-up
simulate_and_watch || simulate_and_watch
check "every sub-step is seen at the pace of the screen" "yes" "$([ $? -eq 0 ] && echo yes || echo no)"

kill "$app" 2>/dev/null
wait "$app" 2>/dev/null

# Under a window manager: the language of the user, the day given, and a
# close in the middle of a backlog of clicks.
start_window_manager || finish_checks
for language in "en_US.UTF-8|Day Month Year|Apply date|1 day forward|1 day back|Simulation" \
                "es_MX.UTF-8|Día Mes Año|Aplicar la fecha|1 día adelante|1 día atrás|Simulación" \
                "de_DE.UTF-8|Tag Monat Jahr|Datum übernehmen|1 Tag weiter|1 Tag zurück|Simulation"; do
  IFS='|' read -r lang labels buttons <<<"$language"
  start_program env LANG="$lang" "$APP" 2012-12-21
  wait_for_window
  tree=$(accessible)
  check "$lang: the strip's labels" "$labels" \
    "$(awk -F'\t' '$1 == "label" && $2 != "" { printf "%s%s", sep, $2; sep = " " }' <<<"$tree")"
  expected_buttons=$(tr '|' '\n' <<<"$buttons" | sort | paste -sd'|')
  check "$lang: the strip's buttons" "$expected_buttons" \
    "$(awk -F'\t' '$1 == "push button" { print $2 }' <<<"$tree" | sort | paste -sd'|')"
  read -r day_name month_name year_name <<<"$labels"
  check "$lang: quoravel 2012-12-21 starts on that day" "21/12/2012" \
    "$(accessible_fields "$day_name" "$month_name" "$year_name")"
  if [ "$lang" = "de_DE.UTF-8" ]; then
    # Fifty clicks, then the close box's keystroke: the program ends within a step.
    click_accessible "push button" "1 Tag weiter"
    xdotool click --repeat 50 --delay 4 1
    xdotool key --clearmodifiers alt+F4
    closed=$(date +%s%N)
    for _ in $(seq 1 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.02; done
    ended=$(date +%s%N)
    echo "closed during fifty clicks: ended after $(( (ended - closed) / 1000000 )) ms"
    check "a close in the middle of fifty clicks ends the program within a step" "yes" \
      "$(! kill -0 "$app" 2>/dev/null && [ $(( (ended - closed) / 1000000 )) -le 600 ] && echo yes || echo no)"
  fi
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
done
stop_real_window

# On a screen large enough, the window at twice its size shows the picture
# of `render --scale 2`, pixel for pixel, centred in the taller paint box.
start_xvfb 2560x1600 || finish_checks
work="$real_window_dir"
start_program env LANG=de_DE.UTF-8 "$APP" 2012-12-21
wait_for_window
xdotool windowmove "$wid" 0 0 windowsize "$wid" 1968 1410
sleep 1.5
client_geometry "$wid"
check "the window at twice its size" "1968x1410" "${WIDTH}x${HEIGHT}"
xdotool mousemove 2500 1550
sleep 0.3
import -window root -crop "1968x1302+$X+$((Y + 27))" +repage "$work/twice.png"
LANG=de_DE.UTF-8 "$CLI" render 2012-12-21 --scale 2 --png "$work/scaled.png"
check "twice the size shows render --scale 2" "0" \
  "$(compare -metric AE "$work/twice.png" "$work/scaled.png" null: 2>&1)"

finish_checks
