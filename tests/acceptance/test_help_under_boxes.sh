#!/bin/sh
# Under openbox at 1920 x 1080: a help screen lies above its exercise screen,
# and the boxes the game opens while it is open come above it. F1 opens help,
# a turn runs until exercise 1's countdown runs out: "OEPS !" is the topmost
# window and Enter closes it. Then the door's closing prompt is topmost too,
# and answering No twice leads to the thank-you screen and the end.
# xvfb-screen: 1920x1080x24
set -eu
. "$LIB"
start_window_manager
open_exercise_screen "Femke"
trap 'stop_kwibo; kill "$WM_PID" 2>/dev/null || true' EXIT

HELP_TITLE="   UITLEG  BIJ  KWIBO"

# topmost_box <title> <id>: fails unless the window is the topmost of all,
# above the help screen, which lies above the exercise screen. A busy window
# manager may take a moment to restack a new box, so this waits up to 5 s.
topmost_box() {
  tries=0
  until [ "$(stacking_order | tail -n 1)" = "$2" ] && stacked_above "$2" "$help" && stacked_above "$help" "$window"; do
    [ "$tries" -lt 50 ] || break
    sleep 0.1; tries=$((tries + 1))
  done
  top=$(stacking_order | tail -n 1)
  [ "$top" = "$2" ] || fail "$1 is not the topmost window (stacking order: $(stacking_order | tr '\n' ' '))"
  stacked_above "$2" "$help" || fail "$1 lies below the help screen"
  stacked_above "$help" "$window" || fail "the help screen does not lie above the exercise screen"
  echo "$1 is the topmost window, above the help screen"
}

focus_window "$window"
xdotool key F1
help=$(wait_for_window "$HELP_TITLE" 30) || fail "F1 opened no help screen"
stacked_above "$help" "$window" || fail "the help screen does not lie above the exercise screen"

# "Starten", then no picks: the countdown of ten seconds runs out.
click_twips 2467 1207
box=$(wait_for_window "OEPS !" 60) || fail "no OEPS ! box when the countdown ran out"
sleep 0.5
topmost_box "the result box" "$box"
focus_window "$box"
xdotool key Return
waited=0
while xdotool search --onlyvisible --name '^OEPS !$' >/dev/null 2>&1; do
  [ "$waited" -lt 100 ] || fail "Enter did not close the result box"
  sleep 0.1; waited=$((waited + 1))
done
help_shown() { xdotool search --onlyvisible --name "^$HELP_TITLE\$" >/dev/null 2>&1; }
poll 10 help_shown || fail "the help screen went with the result box"

# The door (3960, 7560; 630 x 630), clicked beside the help screen.
click_twips 4275 7875
prompt=$(wait_for_window "EINDE VAN 'KWIBO'." 30) || fail "no closing prompt"
sleep 0.5
topmost_box "the closing prompt" "$prompt"
xdotool key Escape
first=$prompt; waited=0
while prompt=$(wait_for_window "EINDE VAN 'KWIBO'." 1) && [ "$prompt" = "$first" ]; do
  [ "$waited" -lt 100 ] || fail "Escape did not answer the first closing prompt"
  sleep 0.1; waited=$((waited + 1))
done
[ -n "$prompt" ] || fail "no second closing prompt"
xdotool key Escape
wait_for_thank_you
wait_for_exit 15
echo "PASS: help above its exercise screen, the result box and the closing prompt above the help"
