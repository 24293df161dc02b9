#!/usr/bin/env bash
# Takes the README's screenshot of the real window under Xvfb: the program
# set to 21 December 2012. Usage: tools/screenshot.sh [build dir] [output png]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
out="${2:-docs/screenshot.png}"

display=":$((150 + RANDOM % 50))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
runtime=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$runtime"' EXIT
sleep 1
export DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime"
chmod 700 "$runtime"
"$build/shell/quoravel" &
app=$!

wid=""
for _ in $(seq 1 100); do
  wid=$(xdotool search --onlyvisible --class quoravel 2>/dev/null | head -n 1 || true)
  [ -n "$wid" ] && break
  sleep 0.2
done
[ -n "$wid" ] || { echo "the window did not appear" >&2; exit 1; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$wid")"
enter() {  # x, text
  xdotool mousemove $((X + $1)) $((Y + 675)) click 1
  xdotool key --clearmodifiers ctrl+a BackSpace
  xdotool type --delay 20 "$2"
}
enter 84 21
enter 204 12
enter 316 2012
xdotool mousemove $((X + 440)) $((Y + 673)) click 1
xdotool mousemove $((X + 990)) $((Y + 700))
sleep 1
import -window "$wid" "$out"
echo "wrote $out"
