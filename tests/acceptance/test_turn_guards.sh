#!/bin/sh
# xvfb-screen: 1920x1080x24
# Under openbox at 1920 x 1080, what lies around a turn leaves it whole:
# after the music panel has been closed by Escape and by its "O.K." button,
# Enter presses "Starten" and does not open the panel again; and a window made
# smaller and maximised again while the child answers shows the same empty
# scene, without the animals that were shown.
set -eu
. "$LIB"
start_window_manager
open_exercise_screen "Daan"
trap 'stop_kwibo; kill "$WM_PID" 2>/dev/null || true' EXIT
focus_window "$window"

# The music choice icon (1800, 7560, 630 x 630) and the panel's "O.K."
# (the panel at 240, 3840; the button at 720, 3000 in it, 855 x 375).
open_music_panel() { click_twips 2115 7875; }
panel_pixel() { pixel_color $((ox + $(twips_px 2440))) $((oy + $(twips_px 7140))) | tr a-f A-F; }
PANEL_COLOR="#FFFFC0"
panel_shown() { [ "$(panel_pixel)" = "$PANEL_COLOR" ]; }
panel_hidden() { ! panel_shown; }

open_music_panel
poll 30 panel_shown || fail "the music panel did not open (found $(panel_pixel))"
xdotool key Escape
poll 30 panel_hidden || fail "Escape did not close the music panel"
open_music_panel
poll 30 panel_shown || fail "the music panel did not open again (found $(panel_pixel))"
click_twips 1387 7027
poll 30 panel_hidden || fail "O.K. did not close the music panel"
xdotool key Return
wait_for_frame shown 40 || fail "Enter after closing the panel did not start the turn"
panel_hidden || fail "Enter opened the music panel again"
echo "Enter pressed Starten after the panel closed"

# The scene right of the answer frame, from its top to the toolbar.
scene_shot() {
  import -silent -window root -crop "$(twips_px 6600)x$(twips_px 7200)+$((ox + $(twips_px 5400)))+$oy" "$1"
}
scene_changed() { compare -metric AE "$KWIBO_DIR/before.png" "$1" null: 2>&1 || true; }
scene_as_before() { scene_shot "$KWIBO_DIR/after.png"; changed=$(scene_changed "$KWIBO_DIR/after.png"); [ "$changed" -lt 50 ]; }
maximised_again() { measure_play_area; [ "$ow" -ge 1900 ] && geometry_holds "$window"; }
result_box_open() { xdotool search --onlyvisible --name '^(KLAAR|OEPS) !$' >/dev/null 2>&1; }

# The resize must come within the answer's ten seconds. On a slow machine a
# turn may run out meanwhile: its result box, which stands over the scene, is
# closed and the next turn's answer phase tries again.
turn_ran_out() { poll 10 result_box_open; }
for try in 1 2 3; do
  scene_shot "$KWIBO_DIR/before.png"
  wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
  xdotool windowsize --sync "$window" 900 650 2>/dev/null || xdotool windowsize "$window" 900 650
  wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
  poll 30 maximised_again || fail "the window was not maximised again (${ow} x ${oh})"
  problem=""
  if ! poll 10 scene_as_before; then
    problem="the resize changed the scene: $changed pixels (the shown animals came back?)"
  else
    sleep 0.5
    if ! scene_as_before; then
      problem="the scene changed after it had come back as before: $changed pixels"
    elif ! wait_for_frame shown 1; then
      problem="the answer frame closed during the resize"
    fi
  fi
  [ -n "$problem" ] || break
  turn_ran_out || fail "$problem"
  echo "try $try: the turn ran out during the resize; again in the next turn"
  [ "$try" -lt 3 ] || fail "three turns ran out before a resize could be checked"
  box=$(wait_for_result_box 60) || fail "no result box"
  focus_window "$box"
  xdotool key Return
  wait_for_frame shown 60 || fail "the next turn did not reach its answer frame"
done
echo "scene pixels changed by the resize: $changed"
echo "PASS: Enter starts after a closed panel; a resize while answering keeps the scene empty"
