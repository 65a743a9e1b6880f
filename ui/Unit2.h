#pragma once

#include "platform/Fenster.h"

// The fine for a missed move deadline: stadium size in, five fines and
// durations out.
class TNMR_Strafe final : public rz::Fenster {
public:
    explicit TNMR_Strafe(TApplication* owner);

    void Button1Click();

private:
    rz::Edit Edit1{*this, "Edit1"};
    rz::Button Button1{*this, "Button1"};
    // Fine and duration labels per kind of match, in the order they are written.
    rz::Label Label12{*this, "Label12"}, Label13{*this, "Label13"}, Label14{*this, "Label14"},
        Label15{*this, "Label15"}, Label16{*this, "Label16"}, Label17{*this, "Label17"}, Label18{*this, "Label18"},
        Label19{*this, "Label19"}, Label20{*this, "Label20"}, Label21{*this, "Label21"};
};

extern TNMR_Strafe* NMR_Strafe;
