#!/bin/sh
# A turn played with two grid picks and "Juist ?" ends in the result box. After
# Enter the score file holds ten records and the next turn runs by itself.
set -eu
. "$LIB"
open_exercise_screen "Sanne"

play_turn

wait_for_records "$KWIBO_DIR/Data/scores1.dat" 10

# The next turn: its scene shows with the answer frame closed, and the frame
# opens again after the memorising time without a press on "Starten".
wait_for_frame hidden 30 || fail "the answer frame stayed open after the result box"
wait_for_frame shown 40 || fail "the next turn did not reach its answer frame"
echo "PASS: result box, ten score records and the next turn"
