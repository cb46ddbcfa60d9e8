#pragma once

namespace kwibo {

// Shows the game's own widgets to screen readers as what they do: a caption
// frame as a group named by its caption, a part of its window and never a
// window of its own, so that the focus moves inside it are read; a picture
// as its use makes it (ImageBox::Use), a button with a press or a toggle with
// its checked state. Installed once, after the application is made.
void installAccessibleInterfaces();

}  // namespace kwibo
