#!/usr/bin/python3
"""What a screen reader is told by the exercise screen, read from the AT-SPI
bus: the window keeps its steady name, the answer frame and the panels are
panels of it (no frame inside the window), the grid animals are check boxes
named by their Dutch names, and each arrow key that moves the focus through
the grid sends a focus event from the animal that has it; Space checks it.
The panels open by the press action of their toolbar buttons, and the focus
event of the control they give the focus to comes from inside them.
Usage: atspi_answer_phase.py <namen.txt> <window name>"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

names_file, window_name = sys.argv[1], sys.argv[2]
with open(names_file, encoding="utf-8") as f:
    NAMES = {line.split("=", 1)[1].strip() for line in f if "=" in line and not line.startswith("#")}

events = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def record(event):
    if event.type.startswith("focus") or event.detail1 == 1:
        events.append((event.type, event.source))


def pump(seconds):
    """Lets the bus deliver its events for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.02)


def poll(seconds, find):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        pump(0.1)
    return None


def children(node):
    return [c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c is not None]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def exercise_window():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "kwibo":
            for window in children(app):
                if window.name == window_name and showing(window):
                    return window
    return None


def panel_named(window, caption):
    for node in children(window):
        if node.name == caption:
            return node
    return None


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    fail(f"the button {button.name!r} has no press action")


def focus_event_in(parent, role, since):
    """The newest focus event from a child of `parent` in that role, after event `since`."""
    for kind, source in reversed(events[since:]):
        if "focus" in kind and source.getRole() == role and source.parent == parent:
            return source
    return None


def checked_event_on(node, since):
    return any(kind == "object:state-changed:checked" and source == node for kind, source in events[since:])


pyatspi.Registry.registerEventListener(record, "focus:", "object:state-changed:focused",
                                       "object:state-changed:checked")

window = poll(30, exercise_window)
if window is None:
    apps = [(a.name, [(w.name, w.getRoleName(), showing(w)) for w in children(a)])
            for a in pyatspi.Registry.getDesktop(0) if a is not None]
    fail(f"no showing window {window_name!r} on the accessibility bus; the applications there: {apps}")
inner_frames = [n.name for n in descendants(window) if n.getRole() == pyatspi.ROLE_FRAME]
if inner_frames:
    fail(f"frames inside the exercise window: {inner_frames}")

grid = panel_named(window, "klik op de dieren die je zag")
if grid is None or grid.getRole() != pyatspi.ROLE_PANEL or not showing(grid):
    fail("the answer frame is not a showing panel of the window")
animals = [n for n in children(grid) if n.getRole() == pyatspi.ROLE_CHECK_BOX]
unnamed = [a.name for a in animals if a.name not in NAMES]
if not animals or unnamed:
    fail(f"grid animals: {[a.name for a in animals]}, not named from namen.txt: {unnamed}")

# The answer frame opens with the focus on an animal; each Right moves it on.
# Qt sends events once it has heard that a listener is registered: until the
# first one comes, Right is pressed again.
said = []
for step in range(2):
    since = len(events)
    focused = None
    for attempt in range(10):
        subprocess.run(["xdotool", "key", "Right"], check=True)
        focused = poll(2, lambda: focus_event_in(grid, pyatspi.ROLE_CHECK_BOX, since))
        if focused is not None or step > 0:
            break
    if focused is None:
        fail("Right moved the focus in the grid without a focus event from an animal")
    holder = [a for a in animals if a.getState().contains(pyatspi.STATE_FOCUSED)]
    if focused.name not in NAMES or [a.name for a in holder] != [focused.name]:
        fail(f"the focus event came from {focused.name!r}; the animal with the focus is {[a.name for a in holder]}")
    said.append(focused.name)
if said[0] == said[1]:
    fail(f"two moves of the focus were read as the same animal {said[0]!r}")

since = len(events)
subprocess.run(["xdotool", "key", "space"], check=True)
picked = [a for a in animals if a.name == said[-1]][0]
if not poll(5, lambda: checked_event_on(picked, since)):
    fail(f"Space did not check {said[-1]!r}")
print(f"grid: {len(animals)} animals; the reader heard {said[0]!r}, {said[1]!r} and {said[1]!r} checked")

toolbar = {n.name: n for n in children(window) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}
for button, caption, role, close in [
    ("INSTELLINGEN", "geluiden ?", pyatspi.ROLE_CHECK_BOX, "Sluiten"),
    ("ACHTERGRONDMUZIEK : maak je keuze", "Kies de muziek :", pyatspi.ROLE_RADIO_BUTTON, "O.K."),
]:
    if button not in toolbar:
        fail(f"no push button {button!r} in the toolbar: {sorted(toolbar)}")
    panel = panel_named(window, caption)
    if panel is None or panel.getRole() != pyatspi.ROLE_PANEL:
        fail(f"the panel {caption!r} is not a panel of the window")
    since = len(events)
    press(toolbar[button])
    focused = poll(10, lambda: focus_event_in(panel, role, since))
    if focused is None:
        fail(f"no focus event from inside the panel {caption!r} once it opened")
    print(f"panel {caption!r}: the reader heard {focused.name!r}")
    closing = [n for n in children(panel) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == close]
    if not closing:
        fail(f"no button {close!r} in the panel {caption!r}")
    press(closing[0])
    if not poll(10, lambda: not showing(panel)):
        fail(f"{close!r} did not close the panel {caption!r}")
