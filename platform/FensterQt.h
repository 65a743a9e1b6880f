#pragma once

// The Qt Widgets back end of platform/Fenster.h: a window is a TForm, a
// control handle points at the control's widget, and a layout is uic's
// setupUi for the window's .ui file.

#include "platform/Forms.h"

class QDialog;
class QWidget;

namespace rz {

using Element = QWidget;

// Builds a window's controls into the dialog; Formular_<Unit>.h defines one.
struct Formular {
    void (*baue)(QDialog* dialog);
};

}  // namespace rz
