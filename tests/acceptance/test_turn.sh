#!/bin/sh
# Enter starts the first turn, and once the six seconds of memorising are over
# the answer frame is on the screen.
set -eu
. "$LIB"
open_exercise_screen "Sanne"

sleep 1
before=$(frame_pixel)
[ "$before" != "$FRAME_COLOR" ] || fail "the answer frame shows before the turn has started"

timeout 10 xdotool windowfocus --sync "$window"
xdotool key Return
sleep 6.5
after=$(frame_pixel)
[ "$after" = "$FRAME_COLOR" ] || fail "expected the answer frame ($FRAME_COLOR), found $after"
echo "PASS: the answer frame opened after the memorising time"
