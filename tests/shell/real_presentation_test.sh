#!/usr/bin/env bash
# The presentation view in a real X window under a window manager on a
# 1920 x 1080 screen: F5 gives the picture the whole screen with no control
# strip; Escape brings the window and its strip back.
#
#   real_presentation_test.sh PROGRAM
set -u
APP="$1"
source "$(dirname "$0")/../support/real_window.sh"
trap stop_real_window EXIT
source "$(dirname "$0")/../support/checks.sh"

start_xvfb 1920x1080 || exit 1
start_window_manager || finish_checks
start_program env LANG=de_DE.UTF-8 "$APP" 2012-12-21
wait_for_window || { check "the window appears" "yes" "no"; finish_checks; }
normal="${WIDTH}x$HEIGHT+$X+$Y"

# The share of the client's lowest 54 rows in the strip's grey, in percent.
strip_grey() {
  import -window root -crop "${WIDTH}x54+$X+$((Y + HEIGHT - 54))" +repage "$real_window_dir/foot.png"
  convert "$real_window_dir/foot.png" -fill black +opaque "rgb(240,240,240)" -fill white -opaque "rgb(240,240,240)" \
    -colorspace gray -format "%[fx:int(100*mean+0.5)]" info:
}
check "the strip stands at the window's foot" "yes" "$([ "$(strip_grey)" -ge 50 ] && echo yes || echo no)"

xdotool windowactivate --sync "$wid" 2>/dev/null
xdotool key --clearmodifiers F5
sleep 1.5
client_geometry "$wid"
check "F5: the picture's window covers the screen" "1920x1080+0+0" "${WIDTH}x$HEIGHT+$X+$Y"
check "F5: no strip at the foot" "yes" "$([ "$(strip_grey)" -le 5 ] && echo yes || echo "no: $(strip_grey) % grey")"

xdotool key --clearmodifiers Escape
sleep 1.5
client_geometry "$wid"
check "Escape: the window as it was" "$normal" "${WIDTH}x$HEIGHT+$X+$Y"
check "Escape: the strip is back" "yes" "$([ "$(strip_grey)" -ge 50 ] && echo yes || echo no)"

finish_checks
