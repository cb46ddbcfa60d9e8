#!/bin/sh
# xvfb-screen: 1920x1080x24
# Under a window manager on a large display, every result box and both
# closing prompts keep one size and place while they wait for the child, and
# the program rests meanwhile: each box's geometry, sampled every 100 ms for
# 2.5 s, has one value, and the program's CPU over that time stays under 10 %.
set -eu
. "$LIB"

# watch_box <id> <what>: fails unless the box holds still and the program rests.
watch_box() {
  sleep 0.3  # the window manager maps and places the new box
  before=$(cut -d' ' -f14,15 "/proc/$KWIBO_PID/stat" | awk '{print $1 + $2}')
  geometries=$(for sample in $(seq 25); do
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
      /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w "x" h "+" x "+" y}'
    sleep 0.1
  done | sort -u)
  after=$(cut -d' ' -f14,15 "/proc/$KWIBO_PID/stat" | awk '{print $1 + $2}')
  ticks=$(getconf CLK_TCK)
  cpu=$(awk -v t=$((after - before)) -v hz="$ticks" 'BEGIN { printf "%d", t * 100 / hz / 2.5 }')
  count=$(printf '%s\n' "$geometries" | wc -l)
  [ "$count" -eq 1 ] || fail "$2 changed its geometry while it waited: $(echo $geometries)"
  [ "$cpu" -lt 10 ] || fail "$2: the program used $cpu % CPU while the box waited"
  echo "$2: $geometries, program CPU $cpu %"
}

start_window_manager
trap 'stop_kwibo; kill "$WM_PID" 2>/dev/null || true' EXIT
open_exercise_screen "Sanne"
trap 'stop_kwibo; kill "$WM_PID" 2>/dev/null || true' EXIT
window=$(program_window) || fail "the exercise screen did not appear under the window manager"
measure_play_area

watch_result_box() { watch_box "$1" "result box $turn ($(xdotool getwindowname "$1"))"; }
for turn in 1 2 3 4 5; do
  play_turn watch_result_box
  wait_for_frame hidden 30 || fail "the answer frame stayed open after result box $turn"
done

# The close icon (3960, 7560; 630 x 630) asks twice before the game ends.
click_twips 4275 7875
for question in 1 2; do
  box=$(wait_for_window "EINDE VAN 'KWIBO'." 30) || fail "closing prompt $question did not appear"
  watch_box "$box" "closing prompt $question"
  focus_window "$box"
  xdotool key Escape
  waited=0
  while [ "$(xdotool search --onlyvisible --name "^EINDE VAN 'KWIBO'.\$" 2>/dev/null | head -n 1)" = "$box" ]; do
    [ "$waited" -lt 100 ] || fail "closing prompt $question did not close on Escape"
    sleep 0.1; waited=$((waited + 1))
  done
done
wait_for_thank_you
echo "PASS: five result boxes and both closing prompts held still"
