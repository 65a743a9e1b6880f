#pragma once

// The start sequence: initialise, title, the ten windows in their fixed order
// (the main menu first, so it becomes the main window), then the event loop.

// Creates the ten windows into their module-level references, as the program
// does at start; tests use it to build the program's windows.
void ErzeugeFenster();

// The whole start sequence on a running QApplication; always returns 0.
int StarteProgramm();
