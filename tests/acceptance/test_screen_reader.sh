#!/bin/sh
# xvfb-screen: 1280x1024x24
# What a screen reader is told, on a real accessibility bus: the exercise
# screen's tree in the answer phase and in its panels, and the focus events of
# the grid animals as the arrow keys move the focus; atspi_answer_phase.py
# reads the tree.
set -eu
. "$LIB"

# The accessibility bus is up before the program starts, and Qt speaks to it
# although no screen reader has switched it on.
/usr/libexec/at-spi-bus-launcher --launch-immediately > "$KWIBO_DIR/atspi.log" 2>&1 &
BUS_PID=$!
trap 'kill "$BUS_PID" 2>/dev/null || true' EXIT
bus_up() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
poll 30 bus_up || fail "the accessibility bus did not start"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
open_exercise_screen "Noor"
trap 'stop_kwibo; kill "$BUS_PID" 2>/dev/null || true' EXIT
focus_window "$window"
# Enter presses "Starten"; the answer frame opens after the memorising time.
xdotool key Return
wait_for_frame shown 40 || fail "Enter on Starten did not start a turn that reached its answer frame"
/usr/bin/python3 "$(dirname "$LIB")/atspi_answer_phase.py" "$KWIBO_DIR/Beeld/namen.txt" "KWIBO 1" ||
  fail "the screen reader's view of the exercise screen"
echo "PASS: a screen reader hears the grid animals and the panels"
