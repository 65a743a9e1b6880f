#pragma once

// The start sequence, the same for the desktop and the page: initialise,
// title, the windows in their fixed order (the main menu first, so it becomes
// the main window), then show the main window.

// The whole start but the event loop, on the application object made by the
// entry point; the tests, the tools and the benchmarks start the program with
// it and run the event loop their own way.
void BereiteProgrammVor();

// The whole start sequence on the application object made by the entry
// point. The desktop returns when the main window is closed, the page once it
// is shown; the result is always 0.
int StarteProgramm();
