# Shared steps of the acceptance scripts; sourced by each of them.

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts the program in the background; its process id is in $KWIBO_PID.
start_kwibo() {
  (cd "$KWIBO_DIR" && exec "$KWIBO") > "$KWIBO_DIR/out.log" 2>&1 &
  KWIBO_PID=$!
}

# Asks the program to end; one that is still running two seconds later is
# killed outright, so a script never hangs on its exit.
stop_kwibo() {
  kill "$KWIBO_PID" 2>/dev/null || true
  waited=0
  while kill -0 "$KWIBO_PID" 2>/dev/null && [ "$waited" -lt 20 ]; do
    sleep 0.1; waited=$((waited + 1))
  done
  kill -9 "$KWIBO_PID" 2>/dev/null || true
  wait "$KWIBO_PID" 2>/dev/null || true
}

# Starts the openbox window manager on the X display and waits until it runs;
# its process id is in $WM_PID.
start_window_manager() {
  openbox --sm-disable > "$KWIBO_DIR/openbox.log" 2>&1 &
  WM_PID=$!
  waited=0
  until wmctrl -m >/dev/null 2>&1; do
    [ "$waited" -lt 50 ] || fail "openbox did not start"
    sleep 0.1; waited=$((waited + 1))
  done
}

# wait_for_exit [seconds]: waits for the program to end by itself and fails
# unless it does so in time with exit status 0.
wait_for_exit() {
  limit="${1:-8}"; waited=0
  while kill -0 "$KWIBO_PID" 2>/dev/null && [ "$waited" -lt $((limit * 10)) ]; do
    sleep 0.1; waited=$((waited + 1))
  done
  kill -0 "$KWIBO_PID" 2>/dev/null && fail "the program did not end within $limit s"
  status=0; wait "$KWIBO_PID" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# wait_for_window <exact title> [seconds]: prints the window id once it is mapped.
wait_for_window() {
  title="$1"; limit="${2:-15}"; waited=0
  while [ "$waited" -lt $((limit * 10)) ]; do
    id=$(xdotool search --onlyvisible --name "^$(printf '%s' "$title" | sed 's/[].[*^$]/\\&/g')\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1; waited=$((waited + 1))
  done
  return 1
}

# Answers the name box with a name and Enter.
answer_name() {
  box=$(wait_for_window "JE NAAM IS ..." 20) || fail "the name box did not appear"
  xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
  xdotool type --delay 20 "$1"
  xdotool key Return
}

# pixel_color <x> <y>: the colour of a screen pixel as #RRGGBB.
pixel_color() {
  import -silent -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p' | head -n 1
}

# window_origin <id>: "x y" of the window's client area on the screen.
window_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}

# program_window [seconds]: prints the id of the program's largest visible
# window. Use it for the exercise screens, whose titles keep rotating.
program_window() {
  limit="${1:-15}"; waited=0
  while [ "$waited" -lt $((limit * 10)) ]; do
    best=""; best_area=0
    for id in $(xdotool search --onlyvisible --pid "$KWIBO_PID" 2>/dev/null); do
      area=$(xwininfo -id "$id" | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w * h}')
      [ "${area:-0}" -gt "$best_area" ] && { best="$id"; best_area="$area"; }
    done
    [ -n "$best" ] && { echo "$best"; return 0; }
    sleep 0.1; waited=$((waited + 1))
  done
  return 1
}

# open_exercise_screen <name>: starts the program, gives the name and waits for
# exercise 1. Its window id is in $window, its origin on the screen in $ox, $oy.
open_exercise_screen() {
  trap stop_kwibo EXIT
  start_kwibo
  answer_name "$1"
  window=$(program_window) || fail "the exercise screen did not appear"
  set -- $(window_origin "$window")
  ox=$1; oy=$2
}

# click_twips <x> <y>: clicks a point of the exercise screen given in twips (15 twips a pixel).
click_twips() {
  xdotool mousemove --sync $((ox + $1 / 15)) $((oy + $2 / 15)) click 1
}

# The colour of a point of exercise 1's answer frame (at 16,168 px, 321 x 321)
# that no control covers, and the frame's own colour.
frame_pixel() { pixel_color $((ox + 216)) $((oy + 352)) | tr a-f A-F; }
FRAME_COLOR="#FFE0C0"
