#!/bin/sh
# The help button opens the scrolling help; the close button answered No and
# No shows the thank-you screen, and the program ends by itself with status 0.
set -eu
. "$LIB"
open_exercise_screen "Daan"
sleep 0.5

# The centres of exercise 1's help icon (2520, 7560; 630 x 630) and close icon (3960, 7560).
click_twips 2835 7875
wait_for_window "   UITLEG  BIJ  KWIBO" 30 >/dev/null || fail "the help window did not open"

click_twips 4275 7875
for question in 1 2; do
  box=$(wait_for_window "EINDE VAN 'KWIBO'." 30) || fail "closing prompt $question did not appear"
  timeout 10 xdotool windowfocus --sync "$box"
  xdotool key Escape
  sleep 0.5
done
wait_for_thank_you
[ -z "$(xdotool search --onlyvisible --name '^   UITLEG  BIJ  KWIBO$' 2>/dev/null)" ] || fail "the help window stayed open"

wait_for_exit 8
echo "PASS: help window, closing prompts, thank-you screen, exit status 0 after $((waited * 100)) ms"
