#pragma once

// The start sequence, the same for the desktop and the page: initialise,
// title, the windows in their fixed order (the main menu first, so it becomes
// the main window), then show the main window.

// Creates the program's windows into their module-level references, as the
// program does at start; tests use it to build the program's windows.
void ErzeugeFenster();

// The whole start sequence on the application object made by the entry
// point. The desktop returns when the main window is closed, the page once it
// is shown; the result is always 0.
int StarteProgramm();
