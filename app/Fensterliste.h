#pragma once

// The windows in their fixed creation order, the main menu first so that
// it becomes the main window; each into its module-level reference. The same
// list serves the desktop and the page.
void ErzeugeAlleFenster();
