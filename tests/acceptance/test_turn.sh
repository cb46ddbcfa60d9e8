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
sleep 5
[ "$(frame_pixel)" != "$FRAME_COLOR" ] || fail "the answer frame opened before the six seconds of memorising were over"
wait_for_frame shown 40 || fail "expected the answer frame ($FRAME_COLOR) after the memorising time, found $(frame_pixel)"
echo "PASS: the answer frame opened after the memorising time"
