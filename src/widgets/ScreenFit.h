#pragma once

class QRect;
class QWidget;

namespace kwibo {

// Shows a window maximised on the display of `near` (the screen that opens
// it), or on its own display. A window manager maximises it; without one
// (a kiosk, a bare X session) maximising does nothing, so the window first
// takes its display's available area itself, and takes it again whenever it
// moves to another display or that display's size changes.
void showFillingScreen(QWidget* window, const QWidget* near = nullptr);

// Moves a window so that its middle lies on the middle of `area`, given on
// the desktop.
void centreOn(QWidget& window, const QRect& area);

}  // namespace kwibo
