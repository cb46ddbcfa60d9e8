#!/bin/sh
# One turn played by keys only, first without and then with a window manager:
# Enter starts it; once the answer frame is open, Space picks the top-left
# picture, Right moves to the one beside it, Space picks that one and Enter
# presses "Juist ?". The result box comes up while both picked pictures carry
# the check's green or red mark along their edge and in the pick mark's band.
set -eu
. "$LIB"

CHECK_COLORS="#008000 #FF0000"

# marks_of <name> <left in twips>: fails unless the grid picture whose left
# edge lies there (exercise 1's top row, 3000 twips from the top, 1050 high)
# shows a check mark on its edge and the same colour in the pick mark's band,
# 90 twips in, half-way down.
marks_of() {
  x=$((ox + $(twips_px "$2"))); y=$((oy + $(twips_px 3525)))
  edge=$(pixel_color $((x + $(twips_px 15))) "$y" | tr a-f A-F)
  inside=$(pixel_color $((x + $(twips_px 90))) "$y" | tr a-f A-F)
  case " $CHECK_COLORS " in *" $edge "*) ;; *) fail "$1: no green or red check mark on its edge (found $edge)";; esac
  [ "$inside" = "$edge" ] || fail "$1: the pick mark's band does not show the check's colour (found $inside)"
  echo "$1: check mark $edge, band $inside"
}

play_turn_by_keys() {
  focus_window "$window"
  measure_play_area
  xdotool key Return
  wait_for_frame shown 40 || fail "Enter did not start a turn that reached its answer frame"
  xdotool key space Right space Return
  box=$(wait_for_result_box 60) || fail "no result box after Space, Right, Space, Enter"
  echo "result box: $(xdotool getwindowname "$box")"
  # Slots 0 and 3 of the grid: the frame's left 240 plus 240 and 1320.
  marks_of "top-left picture" 480
  marks_of "picture to its right" 1560
  focus_window "$box"
  xdotool key Return
}

open_exercise_screen "Noor"
play_turn_by_keys
stop_kwibo

start_window_manager
trap 'stop_kwibo; kill "$WM_PID" 2>/dev/null || true' EXIT
open_exercise_screen "Noor"
trap 'stop_kwibo; kill "$WM_PID" 2>/dev/null || true' EXIT
sleep 0.5
window=$(program_window) || fail "the exercise screen did not appear under the window manager"
play_turn_by_keys
echo "PASS: a turn by keys alone, without and with a window manager"
