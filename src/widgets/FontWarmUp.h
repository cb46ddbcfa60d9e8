#pragma once

#include <future>

namespace kwibo {

// The splash's first text waits for the system's font configuration to be
// read (a few dozen small XML files) and for the toolkit to list the fonts
// and find the ones the forms ask for: a quarter of the time to the first
// window. This work is done on a second thread instead, while the program
// connects to the display and builds the splash.

// Starts reading the font configuration; call it before the application is
// made. What it returns tells when that is done.
std::shared_future<void> startReadingFontConfiguration();

// Once the application exists: fills the toolkit's font database on one of
// its worker threads, after the configuration, and finds the family that the
// forms' Arial stands for. The application waits for its workers when it goes.
void fillFontDatabaseAhead(std::shared_future<void> configuration);

}  // namespace kwibo
