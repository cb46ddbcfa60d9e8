#!/bin/sh
# xvfb-screen: 1920x1080x24
# The about screen and the grid by keys alone, under openbox, or on a bare X
# display with KWIBO_WM=no. Tab and Enter on the information icon open the
# about screen, which takes the keyboard by itself, with the focus ring on its
# agreement button; Tab goes to the terms and back; Escape, Enter and Space
# each leave it, and the exercise screen has the keys again, so that Enter
# opens the about screen once more and at last starts a turn. In the answer
# frame Right three times and Down twice lead from the top-left animal to the
# ninth, below the first column, though none stands below the last column.
set -eu
. "$LIB"

RING_COLOR="#D200A0"


about_window() { xdotool search --onlyvisible --name 'LUMOKI' 2>/dev/null | head -n 1; }
about_shown() { about=$(about_window); [ -n "$about" ]; }
# The about screen is gone once the exercise screen shows and has the keyboard again.
about_gone() {
  [ -z "$(about_window)" ] && xwininfo -id "$exercise" | grep -q IsViewable &&
    [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$exercise" ]
}

# ring_at <x> <y>: true when the focus ring's colour shows at that point of the
# play area of $window, given in twips; the window is measured anew, since a
# window manager may still be maximising it.
ring_at() {
  measure_play_area
  [ "$(pixel_color $((ox + $(twips_px "$1"))) $((oy + $(twips_px "$2"))) | tr a-f A-F)" = "$RING_COLOR" ]
}
# The agreement button (4680, 7440, 3375 x 615): 30 twips in from its left edge, half-way down.
ring_on_agreement() { window=$about; ring_at 4710 7747; }
no_ring_on_agreement() { ! ring_on_agreement; }

# leave_about <key>: the about screen shows with its ring, and the key closes it.
leave_about() {
  poll 30 about_shown || fail "the about screen did not open"
  poll 30 ring_on_agreement || fail "no focus ring on the agreement button before $1"
  xdotool key "$1"
  poll 30 about_gone || fail "$1 did not leave the about screen for the exercise screen"
  echo "$1 left the about screen"
}

[ "${KWIBO_WM:-yes}" = yes ] && start_window_manager
open_exercise_screen "Noor"
trap 'stop_kwibo; [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null || true' EXIT
exercise=$window
focus_window "$exercise"

# From "Starten" Tab reaches the information icon.
xdotool key Tab Return
poll 30 about_shown || fail "Tab and Enter did not open the about screen"
poll 30 ring_on_agreement || fail "the about screen opened without the focus ring on its agreement button"
xdotool key Tab
poll 30 no_ring_on_agreement || fail "Tab left the focus ring on the agreement button"
xdotool key Tab
poll 30 ring_on_agreement || fail "a second Tab did not bring the focus back to the agreement button"
leave_about Escape

# The icon keeps the focus, so Enter opens the about screen again.
xdotool key Return
leave_about Return
xdotool key Return
leave_about space

# Back to "Starten": Enter starts a turn.
window=$exercise
measure_play_area
xdotool key shift+Tab Return
wait_for_frame shown 40 || fail "Enter on Starten did not start a turn that reached its answer frame"
xdotool key Right Right Right Down Down
# Slot 8 of the grid (frame at 240, 2520; slot at 240, 2640; 1050 high), 30 twips in.
poll 30 ring_at 510 5685 || fail "Right, Right, Right, Down, Down did not reach the animal below the first column"
echo "PASS: the about screen and the grid by keys alone ($(xdotool getdisplaygeometry), window manager ${KWIBO_WM:-yes})"
