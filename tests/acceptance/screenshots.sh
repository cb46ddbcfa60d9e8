#!/bin/sh
# Not a test: walks through every screen and box of a run and saves a
# screenshot of each, for a person to look at.
#   KWIBO_SHOTS=<folder> KWIBO_WM=yes|no run-under-xvfb screenshots.sh <built kwibo>
# with the display size in the environment as XVFB_SCREEN (run-under-xvfb's
# default otherwise).
set -eu
. "$LIB"
out="${KWIBO_SHOTS:?folder for the screenshots}"
mkdir -p "$out"
[ "${KWIBO_WM:-no}" = yes ] && start_window_manager
shot() { sleep "${2:-0.7}"; import -silent -window root "$out/$1.png"; }

trap 'stop_kwibo; [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null || true' EXIT
start_kwibo
wait_for_splash; shot 01-splash 0.3
box=$(wait_for_window "JE NAAM IS ..." 120) || fail "no name box"
shot 02-name-box
focus_window "$box"; xdotool type --delay 20 "Lotte"; xdotool key Return
window=$(program_window) || fail "no exercise screen"
sleep 1; measure_play_area
shot 03-exercise
click_twips 2467 1207; shot 04-showing 1
wait_for_frame shown 20 || fail "no answer frame"
shot 05-answers
click_twips 997 3525; click_twips 2077 3525; click_twips 1147 6727
box=$(wait_for_result_box 30) || fail "no result box"
shot 06-result-box
timeout 10 xdotool windowfocus --sync "$box"; xdotool key Return
sleep 0.5
click_twips 2835 7875; shot 07-help 1.5   # imgHelp
click_twips 11000 1000; sleep 0.5           # the background closes help
click_twips 675 7875                        # imgInfo: the about screen
sleep 1; about=$(program_window)            # the exercise screen is hidden meanwhile
shot 08-about
focus_window "$about"; xdotool key alt+a; sleep 1
window=$(program_window); measure_play_area
click_twips 4275 7875                       # imgSluiten
prompt=$(wait_for_window "EINDE VAN 'KWIBO'." 10) || fail "no closing prompt"
shot 09-prompt-easier
focus_window "$prompt"; xdotool key Escape; sleep 0.7
prompt=$(wait_for_window "EINDE VAN 'KWIBO'." 10) || fail "no second closing prompt"
shot 10-prompt-scores
focus_window "$prompt"; xdotool key Return
top=$(wait_for_window "  KWIBO  -  DE  TOP  10" 10) || fail "no top-10 screen"
shot 11-top-10
focus_window "$top"; xdotool key Return
wait_for_window "  KWIBO" 10 >/dev/null || fail "no thank-you screen"
shot 12-thank-you 1
