#!/bin/sh
# xvfb-screen: 1920x1080x24
# On a 1920 x 1080 display under openbox the exercise screen opens maximised
# and its play area is scaled to fill it: the background covers at least 97%
# of the client height and is centred, and a turn played by clicking at the
# scaled places ends in the result box with its score record. F11 fills the
# display and F11 again brings the window back maximised, as it was.
set -eu
. "$LIB"
start_window_manager
open_exercise_screen "Lotte"
trap 'stop_kwibo; kill "$WM_PID" 2>/dev/null || true' EXIT

set -- $(window_origin "$window")
cx=$1; cy=$2
echo "client area ${ow} x ${oh} at ${cx},${cy}; scale ${scale}"
[ "$ow" -ge 1900 ] && [ "$oh" -ge 1000 ] || fail "the exercise screen is not maximised (${ow} x ${oh})"

# painted_span <geometry>: the first and last pixel of a one-pixel line of the
# screen (WxH+X+Y) that is not the form's grey, counted from the line's start.
painted_span() {
  import -silent -window root -crop "$1" -depth 8 txt:- | awk -F'[,: ]+' '
    /^[0-9]/ { i = ($1 > $2 ? $1 : $2); if ($0 !~ /#E0E0E0/) { if (first == "") first = i; last = i } }
    END { print first, last }'
}

# play_area_fills: measures the painted background through the middle of the
# client area; true when it covers 97% of the height and is centred.
play_area_fills() {
  set -- $(painted_span "1x${oh}+$((cx + ow / 2))+${cy}")
  top=$1; bottom=$2
  set -- $(painted_span "${ow}x1+${cx}+$((cy + oh / 2))")
  left=$1; right=$2
  # Line2 marks the right edge just outside the play area.
  gap_left=$left; gap_right=$((ow - 1 - right + $(twips_px 30)))
  [ $(((bottom - top + 1) * 100)) -ge $((oh * 97)) ] &&
    [ $((gap_left - gap_right)) -le 3 ] && [ $((gap_right - gap_left)) -le 3 ]
}
# A loaded machine may still be laying the screen out at its new size: it must
# come right, then stay right.
poll 30 play_area_fills || true
for look in 1 2 3; do
  play_area_fills || fail "the play area does not fill and is not centred: background rows ${top}..${bottom} of ${oh}, ${gap_left} px grey on the left, ${gap_right} px on the right"
  sleep 0.5
done
echo "background rows ${top}..${bottom} of ${oh}, columns ${left}..${right} of ${ow}"

full_screen_and_back "$window"
play_turn
wait_for_records "$KWIBO_DIR/Data/scores1.dat" 10
echo "PASS: maximised at 1920 x 1080, the background fills and is centred, F11 goes to full screen and back to maximised, a turn scores"
