# Shared steps of the acceptance scripts; sourced by each of them. The waits
# poll, so their limits are generous: a slow run (a loaded machine, the
# sanitizer build) takes longer without failing, a quick one loses nothing.

# A failure shows the end of what the program and the window manager printed:
# an exit status alone does not say why the program ended.
fail() {
  echo "FAIL: $*" >&2
  for log in out.log openbox.log; do
    if [ -s "${KWIBO_DIR:-}/$log" ]; then
      echo "--- the end of $log:" >&2
      tail -n 200 "$KWIBO_DIR/$log" >&2
    fi
  done
  exit 1
}

# Starts the program in the background, in a process group of its own whose
# id is its process id, in $KWIBO_PID: stop_kwibo ends the whole group, so
# nothing that the program forked outlives the script.
start_kwibo() {
  (cd "$KWIBO_DIR" && exec setsid "$KWIBO") > "$KWIBO_DIR/out.log" 2>&1 &
  KWIBO_PID=$!
}

# Asks the program to end; one that is still running two seconds later is
# killed outright, and so is whatever is left of its process group, so a
# script never hangs on its exit.
stop_kwibo() {
  kill -TERM "-$KWIBO_PID" 2>/dev/null || true
  waited=0
  while kill -0 "$KWIBO_PID" 2>/dev/null && [ "$waited" -lt 20 ]; do
    sleep 0.1; waited=$((waited + 1))
  done
  kill -KILL "-$KWIBO_PID" 2>/dev/null || true
  wait "$KWIBO_PID" 2>/dev/null || true
  # In the sanitizer build a finding ends the program with a report: the test fails.
  if grep -q -e 'ERROR: AddressSanitizer' -e 'ERROR: LeakSanitizer' -e 'LeakSanitizer has encountered a fatal error' -e 'runtime error:' "$KWIBO_DIR/out.log"; then
    fail "the program reported a sanitizer finding"
  fi
}

# Starts the openbox window manager on the X display and waits until it runs;
# its process id is in $WM_PID.
start_window_manager() {
  openbox --sm-disable > "$KWIBO_DIR/openbox.log" 2>&1 &
  WM_PID=$!
  waited=0
  until wmctrl -m >/dev/null 2>&1; do
    [ "$waited" -lt 200 ] || fail "openbox did not start"
    sleep 0.1; waited=$((waited + 1))
  done
}

# wait_for_thank_you: waits until the thank-you screen shows. A loaded machine
# may map it so late that the program, which ends 3.5 s after loading it, has
# already ended; the only way it ends by itself is through that screen, so an
# end with status 0 counts as having shown it.
wait_for_thank_you() {
  poll 60 thank_you_or_ended || fail "the thank-you screen did not appear"
  kill -0 "$KWIBO_PID" 2>/dev/null || wait_for_exit 1
}
thank_you_or_ended() {
  ! kill -0 "$KWIBO_PID" 2>/dev/null || xdotool search --onlyvisible --name '^  KWIBO$' >/dev/null 2>&1
}

# wait_for_exit [seconds]: waits for the program to end by itself and fails
# unless it does so in time with exit status 0.
wait_for_exit() {
  limit="${1:-8}"; waited=0
  while kill -0 "$KWIBO_PID" 2>/dev/null && [ "$waited" -lt $((limit * 10)) ]; do
    sleep 0.1; waited=$((waited + 1))
  done
  kill -0 "$KWIBO_PID" 2>/dev/null && fail "the program did not end within $limit s"
  [ -n "${KWIBO_STATUS:-}" ] || { KWIBO_STATUS=0; wait "$KWIBO_PID" || KWIBO_STATUS=$?; }
  [ "$KWIBO_STATUS" -eq 0 ] || fail "the program ended with status $KWIBO_STATUS"
}

# wait_for_window <exact title> [seconds]: prints the window id once it is mapped.
wait_for_window() {
  title="$1"; limit="${2:-30}"; waited=0
  while [ "$waited" -lt $((limit * 10)) ]; do
    id=$(xdotool search --onlyvisible --name "^$(printf '%s' "$title" | sed 's/[].[*^$]/\\&/g')\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1; waited=$((waited + 1))
  done
  return 1
}

# focus_window <id>: gives a window the keyboard, through the window manager
# when one runs, and waits until it has it, so that no key goes elsewhere.
focus_window() {
  timeout 10 xdotool windowactivate --sync "$1" 2>/dev/null || timeout 10 xdotool windowfocus --sync "$1"
  poll 30 has_keys "$1" || fail "window $1 did not get the keyboard (it went to $(xdotool getwindowfocus -f 2>/dev/null))"
}
has_keys() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }

# Answers the name box with a name and Enter.
answer_name() {
  box=$(wait_for_window "JE NAAM IS ..." 120) || fail "the name box did not appear"
  focus_window "$box"
  xdotool type --delay 20 "$1"
  xdotool key Return
}

# pixel_color <x> <y>: the colour of a screen pixel as #RRGGBB.
pixel_color() {
  import -silent -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p' | head -n 1
}

# poll <seconds> <command...>: runs the command every 0.1 s until it
# succeeds; fails (status 1) when the time is up. The time is the clock's, so
# a command that itself takes a while does not stretch it.
poll() {
  poll_deadline=$(($(now_ms) + $1 * 1000)); shift
  until "$@"; do
    [ "$(now_ms)" -lt "$poll_deadline" ] || return 1
    sleep 0.1
  done
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# wait_for_splash [seconds]: waits until the splash's grey shows in the middle
# of the display, and fails with the colour seen there if it does not in time.
wait_for_splash() {
  limit="${1:-30}"
  set -- $(xdotool getdisplaygeometry)
  splash_mid="$(($1 / 2)) $(($2 / 2))"
  poll "$limit" splash_shows || fail "no splash in the middle of the screen within $limit s (saw $(pixel_color $splash_mid))"
}
splash_shows() { [ "$(pixel_color $splash_mid)" = "#E0E0E0" ]; }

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

# window_size <id>: "width height" of the window's client area.
window_size() {
  xwininfo -id "$1" | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w, h}'
}

# open_exercise_screen <name>: starts the program, gives the name and waits for
# exercise 1. Its window id is in $window; measure_play_area has run.
# window_geometry <id>: "x y w h" of the window's client area on the screen.
window_geometry() { echo $(window_origin "$1") $(window_size "$1"); }

# wait_for_geometry <id> <"x y w h"> <what>: waits up to 30 seconds for it.
wait_for_geometry() {
  poll 30 geometry_is "$1" "$2" || fail "$3: the window is at $(window_geometry "$1"), not $2"
}
geometry_is() { [ "$(window_geometry "$1")" = "$2" ]; }

# maximised_flags <id>: the window's _NET_WM_STATE maximised flags, sorted.
maximised_flags() { xprop -id "$1" _NET_WM_STATE | grep -o 'MAXIMIZED_[A-Z]*' | sort | tr '\n' ' '; }

# full_screen_and_back <id>: F11 fills the whole display, and F11 again brings
# the window back to the place, size and state it had before.
full_screen_and_back() {
  before=$(window_geometry "$1")
  before_state=$(maximised_flags "$1")
  focus_window "$1"
  xdotool key F11
  wait_for_geometry "$1" "0 0 $(xdotool getdisplaygeometry)" "full screen"
  xdotool key F11
  wait_for_geometry "$1" "$before" "back from full screen"
  after_state=$(maximised_flags "$1")
  [ "$after_state" = "$before_state" ] || fail "back from full screen the window is '${after_state}', not '${before_state}' maximised"
}

open_exercise_screen() {
  trap stop_kwibo EXIT
  start_kwibo
  answer_name "$1"
  window=$(program_window) || fail "the exercise screen did not appear"
  # A window manager may still be maximising it.
  poll 30 geometry_holds "$window" || fail "the exercise screen kept changing its geometry ($(window_geometry "$window"))"
  measure_play_area
}
# geometry_holds <id>: true when the window's geometry is the same half a second later.
geometry_holds() {
  first=$(window_geometry "$1"); sleep 0.5
  [ "$(window_geometry "$1")" = "$first" ]
}

# measure_play_area: the client size of $window in $ow, $oh; the play area's
# scale in $scale and its top-left corner on the screen in $ox, $oy. The play
# area (12000 x 8400 twips) is scaled to fit the client area and centred.
measure_play_area() {
  set -- $(window_origin "$window") $(window_size "$window")
  ow=$3; oh=$4
  set -- $1 $2 $(awk -v w="$ow" -v h="$oh" 'BEGIN {
    s = w / 800; if (h / 560 < s) s = h / 560; if (s < 0.5) s = 0.5
    x = int((w - int(12000 * s / 15 + 0.5)) / 2); y = int((h - int(8400 * s / 15 + 0.5)) / 2)
    print s, (x > 0 ? x : 0), (y > 0 ? y : 0) }')
  scale=$3; ox=$(($1 + $4)); oy=$(($2 + $5))
}

# twips_px <twips>: a length of the forms in pixels of the play area.
twips_px() { awk -v s="$scale" -v t="$1" 'BEGIN { print int(t * s / 15 + 0.5) }'; }

# click_twips <x> <y>: clicks a point of the play area given in twips.
click_twips() {
  xdotool mousemove --sync $((ox + $(twips_px "$1"))) $((oy + $(twips_px "$2"))) click 1
}

# The colour of a point of exercise 1's answer frame (at 240,2520 twips,
# 4815 x 4815) that no control covers, and the frame's own colour.
frame_pixel() { pixel_color $((ox + $(twips_px 3240))) $((oy + $(twips_px 5280))) | tr a-f A-F; }
FRAME_COLOR="#FFE0C0"

# wait_for_frame <shown|hidden> <seconds>
wait_for_frame() {
  waited=0
  while [ "$waited" -lt $(($2 * 10)) ]; do
    if [ "$(frame_pixel)" = "$FRAME_COLOR" ]; then [ "$1" = shown ] && return 0
    else [ "$1" = hidden ] && return 0; fi
    sleep 0.1; waited=$((waited + 1))
  done
  return 1
}

# wait_for_result_box [seconds]: prints the id of the check's result box once it shows.
# Its counters have names of their own: wait_for_window sets limit and waited.
wait_for_result_box() {
  box_limit="${1:-15}"; box_tries=0
  while [ "$box_tries" -lt "$box_limit" ]; do
    wait_for_window "KLAAR !" 1 || wait_for_window "OEPS !" 1 || { box_tries=$((box_tries + 1)); continue; }
    return 0
  done
  return 1
}

# play_turn [check]: on the open exercise 1 screen, presses "Starten", picks
# two grid animals, presses "Juist ?" and closes the result box with Enter;
# a check command, given, runs first with the result box's window id.
play_turn() {
  # "Starten", centre of 1680, 840, 1575 x 735.
  click_twips 2467 1207
  wait_for_frame shown 40 || fail "the answer frame did not open"

  # Grid slots 0 and 3 (frame at 240, 2520; slots at 240, 480 and 1320, 480; 1035 x 1050),
  # then "Juist ?" (240, 3840 in the frame; 1335 x 735).
  click_twips 997 3525
  click_twips 2077 3525
  click_twips 1147 6727

  box=$(wait_for_result_box 60) || fail "no result box titled KLAAR ! or OEPS !"
  echo "result box: $(xdotool getwindowname "$box")"
  [ $# -eq 0 ] || "$1" "$box"

  timeout 10 xdotool windowfocus --sync "$box"
  xdotool key Return
  waited=0
  while xdotool search --onlyvisible --name '^(KLAAR|OEPS) !$' >/dev/null 2>&1; do
    [ "$waited" -lt 200 ] || fail "the result box did not close on Enter"
    sleep 0.1; waited=$((waited + 1))
  done
}

# wait_for_records <file> <count>: waits until the score file holds that many
# records and no other lines (the table is saved right after the result box).
wait_for_records() {
  waited=0
  while :; do
    records=$(awk '/^".*",[0-9]+,[0-9]+\r$/ { n++ } END { print n + 0 }' "$1" 2>/dev/null || echo 0)
    lines=$(wc -l < "$1" 2>/dev/null || echo 0)
    [ "$records" -eq "$2" ] && [ "$lines" -eq "$2" ] && return 0
    [ "$waited" -lt 200 ] || fail "expected $2 records in $1, found $records of $lines lines"
    sleep 0.1; waited=$((waited + 1))
  done
}

# stacking_order: the ids of the managed windows as the window manager stacks
# them, the bottom one first, one a line.
stacking_order() {
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr ',' ' '); do
    printf '%d\n' "$id"
  done
}

# stacked_above <upper id> <lower id>: true when the first window lies above the second.
stacked_above() {
  order=$(stacking_order)
  upper=$(printf '%s\n' "$order" | grep -n -x "$1" | cut -d: -f1)
  lower=$(printf '%s\n' "$order" | grep -n -x "$2" | cut -d: -f1)
  [ -n "$upper" ] && [ -n "$lower" ] && [ "$upper" -gt "$lower" ]
}
