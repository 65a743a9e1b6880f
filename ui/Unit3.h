#pragma once

#include "platform/Fenster.h"

// The cost of a visit at the physiotherapist: fitness in, the cost in euros or
// a remark out.
class TPhysiotherapie final : public rz::Fenster {
public:
    explicit TPhysiotherapie(TApplication* owner);

    void Button1Click();

private:
    rz::Edit Edit1{*this, "Edit1"};
    rz::Button Button1{*this, "Button1"};
    rz::Label Label6{*this, "Label6"};
};

extern TPhysiotherapie* Physiotherapie;
