#!/bin/sh
# Enter starts the first turn, and once the six seconds of memorising are over
# the answer frame is on the screen.
set -eu
. "$LIB"
trap stop_kwibo EXIT

start_kwibo
answer_name "Sanne"
window=$(program_window) || fail "the exercise screen did not appear"
set -- $(window_origin "$window")
# A point of the answer frame (at 16,168 on the screen, 321 x 321) that no control covers.
x=$(($1 + 16 + 200))
y=$(($2 + 168 + 184))
frame_color="#FFE0C0"

sleep 1
before=$(pixel_color "$x" "$y" | tr a-f A-F)
[ "$before" != "$frame_color" ] || fail "the answer frame shows before the turn has started"

xdotool windowfocus --sync "$window"
xdotool key Return
sleep 6.5
after=$(pixel_color "$x" "$y" | tr a-f A-F)
[ "$after" = "$frame_color" ] || fail "expected the answer frame ($frame_color) at $x,$y, found $after"
echo "PASS: the answer frame opened after the memorising time"
