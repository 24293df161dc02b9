#!/usr/bin/env bash
# Takes the README's screenshot of the real window under Xvfb and a window
# manager: the program in English on 21 December 2012, the pointer resting on
# the day sign where the gears mesh, its name in a tooltip. With "presentation"
# it takes the whole 1280x720 screen instead, the window in its presentation
# view, as a projector shows it to a class.
# Usage: tools/screenshot.sh [build dir] [output png] [window|presentation]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
out="${2:-docs/screenshot.png}"

view="${3:-window}"

source tests/support/real_window.sh
trap stop_real_window EXIT
if [ "$view" = presentation ]; then
  start_xvfb 1280x720
  start_window_manager
  start_program env LANG=en_US.UTF-8 "$build/shell/quoravel" 2012-12-21
  wait_for_window || { echo "the window did not appear" >&2; exit 1; }
  xdotool windowactivate --sync "$wid" key F5
  sleep 3
  import -window root "$out"
  echo "wrote $out"
  exit 0
fi
start_xvfb 1280x1024
start_window_manager
start_program env LANG=en_US.UTF-8 "$build/shell/quoravel" 2012-12-21
wait_for_window || { echo "the window did not appear" >&2; exit 1; }
# Ahau stands about 219 pixels right of the ring's centre (342, 325).
xdotool mousemove $((X + 561)) $((Y + 325))
sleep 2
IFS=', ' read -r left right top bottom <<<"$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //')"
import -window root -crop "$((WIDTH + left + right))x$((HEIGHT + top + bottom))+$((X - left))+$((Y - top))" \
  +repage "$out"
echo "wrote $out"
