#!/usr/bin/env bash
# Starts quoravel under a window manager on screens from 640 x 480 to
# 1920 x 1080 at scale factors 1, 1.5, 2 and 3, and checks that the frame
# with its title bar and every control lie on the screen, each control
# whole within the window. (640 x 480 at 3 leaves 213 x 160 pixels, less
# than the seven controls need stacked, and is left out.) The controls are
# found as a screen reader finds them.
#
#   dbus-run-session -- real_window_screens_test.sh PROGRAM
set -u
APP="$1"
source "$(dirname "$0")/../support/real_window.sh"
trap stop_real_window EXIT
source "$(dirname "$0")/../support/checks.sh"

inside() {  # x, y, w, h, then the area's x, y, w, h
  [ "$1" -ge "$5" ] && [ "$2" -ge "$6" ] && [ $(($1 + $3)) -le $(($5 + $7)) ] && [ $(($2 + $4)) -le $(($6 + $8)) ]
}

for screen in 640x480 1024x600 1280x720 1280x1024 1920x1080; do
  start_xvfb "$screen" || finish_checks
  start_window_manager || finish_checks
  start_accessibility
  screen_w=${screen%x*} screen_h=${screen#*x}
  for scale in 1 1.5 2 3; do
    [ "$screen" = 640x480 ] && [ "$scale" = 3 ] && continue
    name="$screen at $scale"
    start_program env LANG=de_DE.UTF-8 QT_SCALE_FACTOR="$scale" "$APP"
    if ! wait_for_window; then
      check "$name: the window appears" "yes" "no"
      continue
    fi
    sleep 1  # the frame placed once the window manager has framed the window
    client_geometry "$wid"
    IFS=', ' read -r left right top bottom <<<"$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //')"
    check "$name: the frame and its title bar on the screen" "yes" \
      "$(inside $((X - left)) $((Y - top)) $((WIDTH + left + right)) $((HEIGHT + top + bottom)) 0 0 "$screen_w" "$screen_h" &&
         echo yes || echo "no: client ${WIDTH}x$HEIGHT+$X+$Y, frame $left,$right,$top,$bottom")"
    # A screen reader is told logical pixels: the client in those, its
    # edges rounded outwards.
    read -r lx ly lw lh <<<"$(awk -v s="$scale" -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" \
      'BEGIN { l = int(x / s); t = int(y / s); printf "%d %d %d %d", l, t, int((x + w) / s + 0.999) - l, int((y + h) / s + 0.999) - t }')"
    controls=$(accessible | awk -F'\t' '$1 == "push button" || $1 == "text" { print $2 "\t" $4 }')
    check "$name: seven controls" "7" "$(grep -c . <<<"$controls")"
    while IFS=$'\t' read -r control extents; do
      IFS=, read -r cx cy cw ch <<<"$extents"
      check "$name: '$control' whole in the window" "yes" \
        "$([ "$cw" -gt 0 ] && inside "$cx" "$cy" "$cw" "$ch" "$lx" "$ly" "$lw" "$lh" && echo yes ||
           echo "no: $extents in ${lw}x$lh+$lx+$ly")"
    done <<<"$controls"
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
  done
  stop_real_window
done

finish_checks
