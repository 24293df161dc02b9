# Shared by everything that drives quoravel in a real X window: starts Xvfb
# on a display it picks itself (and, when asked, a window manager and the
# accessibility bus), finds the program's window, and knows where the
# controls are. Source it, then call start_xvfb; stop_real_window (run at
# exit by the caller's trap) ends what was started.

# The controls of the German strip in one row, as centres relative to the
# strip's top-left corner (the strip is the window's lowest 54 pixels).
DAY_FIELD=(84 24)
MONTH_FIELD=(204 24)
YEAR_FIELD=(316 24)
ACCEPT_BUTTON=(440 22)     # "Datum übernehmen"
FORWARD_BUTTON=(612 22)    # "1 Tag weiter"
SIMULATION_BUTTON=(864 22) # "Simulation" / "Stop"

real_window_pids=()
real_window_dir=""

# start_xvfb [WIDTHxHEIGHT]: sets DISPLAY, QT_QPA_PLATFORM and a private
# XDG_RUNTIME_DIR for what runs next. Returns 1 when Xvfb does not start.
start_xvfb() {
  local size="${1:-1280x1024}"
  real_window_dir=$(mktemp -d)
  mkfifo "$real_window_dir/displayfd"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp \
    3>"$real_window_dir/displayfd" >"$real_window_dir/xvfb.log" 2>&1 &
  real_window_pids+=($!)
  local number=""
  read -r -t 30 number <"$real_window_dir/displayfd" || true
  if [ -z "$number" ]; then
    echo "Xvfb did not start:" >&2
    cat "$real_window_dir/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$number" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$real_window_dir/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# A small reparenting window manager, with title bars, on the display.
start_window_manager() {
  openbox --sm-disable >>"$real_window_dir/wm.log" 2>&1 &
  real_window_pids+=($!)
  local _
  for _ in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "the window manager did not start" >&2
  return 1
}

# The accessibility bus of this D-Bus session, so a screen reader's view of
# the program can be read (run the caller under dbus-run-session). Programs
# started afterwards register on it.
start_accessibility() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >>"$real_window_dir/atspi.log" 2>&1 &
  real_window_pids+=($!)
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  sleep 0.5
}

# start_program COMMAND...: runs it in the background; sets app to its PID.
# Each run starts with settings of its own: nothing remembered from before.
start_program() {
  XDG_CONFIG_HOME="$(mktemp -d -p "$real_window_dir")" "$@" >>"$real_window_dir/app.log" 2>&1 &
  app=$!
  real_window_pids+=($app)
}

stop_real_window() {
  local p
  for p in "${real_window_pids[@]}"; do kill "$p" 2>/dev/null; done
  wait "${real_window_pids[@]}" 2>/dev/null
  [ -n "$real_window_dir" ] && rm -rf "$real_window_dir"
  real_window_pids=()
}

visible_windows() { xdotool search --onlyvisible --class quoravel 2>/dev/null; }

# X, Y, WIDTH and HEIGHT of a window's client area on the screen (a window
# manager's frame around it left out).
client_geometry() {  # window id
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print "X=" $4 }
                                   /Absolute upper-left Y/ { print "Y=" $4 }
                                   /^  Width/ { print "WIDTH=" $2 }
                                   /^  Height/ { print "HEIGHT=" $2 }')"
}

# Sets wid to the program's window once it is shown, and X, Y, WIDTH and
# HEIGHT to its client area; wid stays empty after 30 s.
wait_for_window() {
  wid=""
  local _
  for _ in $(seq 1 150); do
    wid=$(visible_windows | head -n 1)
    [ -n "$wid" ] && break
    sleep 0.2
  done
  [ -n "$wid" ] || return 1
  sleep 1  # the first picture and the window manager settle
  client_geometry "$wid"
}

# Window coordinates of a point of the strip's one German row.
strip_x() { echo "$1"; }
strip_y() { echo $((HEIGHT - 54 + $1)); }

click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.3; }
click_strip() { click "$1" "$(strip_y "$2")"; }

# Reads an entry field through the clipboard: select all, copy.
read_field() {  # x, y of the field in the strip
  click_strip "$1" "$2"
  xdotool key --clearmodifiers ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null
}

fields() {
  echo "$(read_field "${DAY_FIELD[@]}")/$(read_field "${MONTH_FIELD[@]}")/$(read_field "${YEAR_FIELD[@]}")"
}

type_field() {  # x, y in the strip, text
  click_strip "$1" "$2"
  xdotool key --clearmodifiers ctrl+a BackSpace
  xdotool type --delay 20 "$3"
}

# Types a day, month and year and accepts them.
enter_date() {  # day, month, year
  type_field "${DAY_FIELD[@]}" "$1"
  type_field "${MONTH_FIELD[@]}" "$2"
  type_field "${YEAR_FIELD[@]}" "$3"
  click_strip "${ACCEPT_BUTTON[@]}"
}

# What a screen reader finds of the program, one object a line: role, name,
# description, screen extents x,y,w,h and text, tab-separated (needs
# start_accessibility).
accessible() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/accessible_tree.py"; }

# The first object of a role and name: sets AX, AY, AW, AH (screen) and
# ATEXT. Returns 1 when there is none.
find_accessible() {  # role, name
  local line
  line=$(accessible | awk -F'\t' -v role="$1" -v name="$2" '$1 == role && $2 == name { print; exit }')
  [ -n "$line" ] || return 1
  IFS=, read -r AX AY AW AH <<<"$(cut -f4 <<<"$line")"
  ATEXT=$(cut -f5 <<<"$line")
}

# Clicks the middle of a control found by its role and name.
click_accessible() {  # role, name
  find_accessible "$1" "$2" || return 1
  xdotool mousemove $((AX + AW / 2)) $((AY + AH / 2)) click 1
  sleep 0.3
}

# The day/month/year the fields show, read as a screen reader reads them.
accessible_fields() {  # names of the day, month and year fields
  local d m y
  find_accessible text "$1" && d=$ATEXT
  find_accessible text "$2" && m=$ATEXT
  find_accessible text "$3" && y=$ATEXT
  echo "$d/$m/$y"
}
