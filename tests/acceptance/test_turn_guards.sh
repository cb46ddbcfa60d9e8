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
open_music_panel() { click_twips 2115 7875; sleep 0.5; }
panel_pixel() { pixel_color $((ox + $(twips_px 2440))) $((oy + $(twips_px 7140))) | tr a-f A-F; }
PANEL_COLOR="#FFFFC0"

open_music_panel
[ "$(panel_pixel)" = "$PANEL_COLOR" ] || fail "the music panel did not open (found $(panel_pixel))"
xdotool key Escape
sleep 0.3
open_music_panel
click_twips 1387 7027
sleep 0.3
[ "$(panel_pixel)" != "$PANEL_COLOR" ] || fail "O.K. did not close the music panel"
xdotool key Return
sleep 0.3
[ "$(panel_pixel)" != "$PANEL_COLOR" ] || fail "Enter opened the music panel again"
wait_for_frame shown 10 || fail "Enter after closing the panel did not start the turn"
echo "Enter pressed Starten after the panel closed"

# The scene right of the answer frame, from its top to the toolbar.
scene_shot() {
  import -silent -window root -crop "$(twips_px 6600)x$(twips_px 7200)+$((ox + $(twips_px 5400)))+$oy" "$1"
}
scene_shot "$KWIBO_DIR/before.png"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
xdotool windowsize --sync "$window" 900 650 2>/dev/null || xdotool windowsize "$window" 900 650
sleep 0.5
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
sleep 1
measure_play_area
[ "$ow" -ge 1900 ] || fail "the window was not maximised again (${ow} x ${oh})"
wait_for_frame shown 2 || fail "the answer frame closed during the resize"
scene_shot "$KWIBO_DIR/after.png"
changed=$(compare -metric AE "$KWIBO_DIR/before.png" "$KWIBO_DIR/after.png" null: 2>&1 || true)
echo "scene pixels changed by the resize: $changed"
[ "$changed" -lt 50 ] || fail "the resize changed the scene: $changed pixels (the shown animals came back?)"
echo "PASS: Enter starts after a closed panel; a resize while answering keeps the scene empty"
