#!/bin/sh
# Under the openbox window manager, close requests from the window manager:
# on the top-10 screen one acts as its "Sluiten" and brings the thank-you
# screen; on the thank-you screen Alt+F4 changes nothing. The program then
# ends by itself with status 0: no window-less program is left running.
set -eu
. "$LIB"
start_window_manager
open_exercise_screen "Femke"
trap 'stop_kwibo; kill "$WM_PID" 2>/dev/null || true' EXIT
sleep 0.5

# answer_prompt <key>: answers the next closing prompt, Escape for No and Return for Yes.
answer_prompt() {
  box=$(wait_for_window "EINDE VAN 'KWIBO'." 30) || fail "no closing prompt to answer with $1"
  focus_window "$box"
  xdotool key "$1"
  sleep 0.5
}

# The close icon of exercise 1 (3960, 7560; 630 x 630): no easier exercise, yes to the top 10.
click_twips 4275 7875
answer_prompt Escape
answer_prompt Return
top=$(wait_for_window "  KWIBO  -  DE  TOP  10" 30) || fail "the top-10 screen did not appear"
[ "$(program_window 1)" = "$top" ] || fail "another window of the program is still shown beside the top 10"

wmctrl -i -c "$top"
end=$(wait_for_window "  KWIBO" 30) || fail "closing the top 10 did not bring the thank-you screen"
[ -z "$(xdotool search --onlyvisible --name '^  KWIBO  -  DE  TOP  10$' 2>/dev/null)" ] || fail "the top 10 stayed open"

timeout 10 xdotool windowactivate --sync "$end" 2>/dev/null || true
xdotool key alt+F4
sleep 0.3
kill -0 "$KWIBO_PID" 2>/dev/null || fail "Alt+F4 on the thank-you screen ended the program at once"
xdotool search --onlyvisible --name '^  KWIBO$' >/dev/null 2>&1 || fail "Alt+F4 closed the thank-you screen"

wait_for_exit 8
echo "PASS: top-10 closed by the window manager, thank-you screen kept, exit status 0"
