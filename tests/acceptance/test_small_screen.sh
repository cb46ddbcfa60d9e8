#!/bin/sh
# xvfb-screen: 1024x768x24
# On a 1024 x 768 display without a window manager the exercise screen fills
# the display and its play area lies whole on it; the name box is centred over
# the play area, and a turn played by clicking at the scaled places opens the
# result box beside the answer frame, on the display, and scores. F11 into
# full screen and back keeps it so.
set -eu
. "$LIB"
trap stop_kwibo EXIT
start_kwibo

box=$(wait_for_window "JE NAAM IS ..." 120) || fail "the name box did not appear"
window=$(program_window) || fail "the exercise screen did not appear"
measure_play_area
set -- $(window_origin "$window")
echo "exercise screen ${ow} x ${oh} at $1,$2; scale ${scale}; play area at ${ox},${oy}"
[ "$1" -eq 0 ] && [ "$2" -eq 0 ] && [ "$ow" -eq 1024 ] && [ "$oh" -eq 768 ] \
  || fail "the exercise screen does not fill the display: ${ow} x ${oh} at $1,$2"
[ $((ox + $(twips_px 12000))) -le 1024 ] && [ $((oy + $(twips_px 8400))) -le 768 ] \
  || fail "the play area sticks out of the display"

# within <x> <y> <w> <h> <left> <top> <right> <bottom>: the rectangle lies in the bounds.
within() { [ "$1" -ge "$5" ] && [ "$2" -ge "$6" ] && [ $(($1 + $3)) -le "$7" ] && [ $(($2 + $4)) -le "$8" ]; }

set -- $(window_origin "$box") $(window_size "$box")
echo "name box $3 x $4 at $1,$2"
mid_x=$((ox + $(twips_px 6000))); mid_y=$((oy + $(twips_px 4200)))
[ $(( $1 + $3 / 2 - mid_x )) -le 2 ] && [ $(( mid_x - $1 - $3 / 2 )) -le 2 ] \
  && [ $(( $2 + $4 / 2 - mid_y )) -le 2 ] && [ $(( mid_y - $2 - $4 / 2 )) -le 2 ] \
  || fail "the name box is not centred over the play area"
focus_window "$box"
xdotool type --delay 20 "Sam"
xdotool key Return

# The answer frame of exercise 1 lies at 240, 2520, 4815 x 4815 twips.
beside_the_frame() {
  set -- $(window_origin "$1") $(window_size "$1")
  echo "result box $3 x $4 at $1,$2"
  [ "$1" -gt $((ox + $(twips_px 5055))) ] || fail "the result box covers the answer frame"
  within "$1" "$2" "$3" "$4" 0 0 1024 768 || fail "the result box lies partly off the display"
}
full_screen_and_back "$window"
play_turn beside_the_frame
wait_for_records "$KWIBO_DIR/Data/scores1.dat" 10
echo "PASS: 1024 x 768 without a window manager: the play area is whole, the boxes are in place, a turn scores"
