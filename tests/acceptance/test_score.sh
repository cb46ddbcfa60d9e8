#!/bin/sh
# A turn played with two grid picks and "Juist ?" ends in the result box. After
# Enter the score file holds ten records and the next turn runs by itself.
set -eu
. "$LIB"
open_exercise_screen "Sanne"

# wait_for_frame <shown|hidden> <seconds>
wait_for_frame() {
  waited=0
  while [ "$waited" -lt $(($2 * 10)) ]; do
    if [ "$(frame_pixel)" = "$FRAME_COLOR" ]; then [ "$1" = shown ] && return 0
    else [ "$1" = hidden ] && return 0; fi
    sleep 0.1; waited=$((waited + 1))
  done
  return 1
}

# "Starten", centre of 1680, 840, 1575 x 735.
click_twips 2467 1207
wait_for_frame shown 10 || fail "the answer frame did not open"

# Grid slots 0 and 3 (frame at 240, 2520; slots at 240, 480 and 1320, 480; 1035 x 1050),
# then "Juist ?" (240, 3840 in the frame; 1335 x 735).
click_twips 997 3525
click_twips 2077 3525
click_twips 1147 6727

box=""; waited=0
while [ -z "$box" ] && [ "$waited" -lt 15 ]; do
  box=$(wait_for_window "KLAAR !" 1 || wait_for_window "OEPS !" 1 || true)
  waited=$((waited + 1))
done
[ -n "$box" ] || fail "no result box titled KLAAR ! or OEPS !"
echo "result box: $(xdotool getwindowname "$box")"

xdotool windowfocus --sync "$box"
xdotool key Return
waited=0
while xdotool search --onlyvisible --name '^(KLAAR|OEPS) !$' >/dev/null 2>&1; do
  [ "$waited" -lt 50 ] || fail "the result box did not close on Enter"
  sleep 0.1; waited=$((waited + 1))
done

# The table is saved right after the box has closed.
scores="$KWIBO_DIR/Data/scores1.dat"
waited=0
while :; do
  records=$(awk '/^".*",[0-9]+,[0-9]+\r$/ { n++ } END { print n + 0 }' "$scores")
  lines=$(wc -l < "$scores")
  [ "$records" -eq 10 ] && [ "$lines" -eq 10 ] && break
  [ "$waited" -lt 50 ] || fail "expected ten records in $scores, found $records of $lines lines"
  sleep 0.1; waited=$((waited + 1))
done

# The next turn: its scene shows with the answer frame closed, and the frame
# opens again after the memorising time without a press on "Starten".
wait_for_frame hidden 2 || fail "the answer frame stayed open after the result box"
wait_for_frame shown 10 || fail "the next turn did not reach its answer frame"
echo "PASS: result box, ten score records and the next turn"
