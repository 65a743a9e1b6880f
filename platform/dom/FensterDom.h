#pragma once

// The browser back end of the window layer: a window is a <dialog> built from
// its layout data, a control handle holds the number of its DOM element, and
// a message box is an alertdialog the handler waits for. The DOM work is done
// by the page's script (fenster/); the program's behaviour stays in C++.

#include "platform/Fenster.h"

#include <memory>
#include <vector>

namespace rz {

// A control of the page: its number in the page's script's table.
struct Element {
    int nummer;
};

// A window's layout as data, generated from its .ui file.
struct Formular {
    const char* layout;
};

}  // namespace rz

class TForm {
public:
    explicit TForm(const rz::Formular& formular);
    ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    int Nummer() const { return nummer_; }
    // A handle to the control numbered `nummer`, kept as long as the window.
    rz::Element* Griff(int nummer);

private:
    int nummer_ = -1;
    std::vector<std::unique_ptr<rz::Element>> elemente_;
};
