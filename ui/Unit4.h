#pragma once

#include "platform/Fenster.h"

#include <cstdint>

// The bought-players count as the latest click read it; every click reads it
// afresh before it computes.
struct TEingespieltheitZustand {
    std::int32_t gekauft = 0;
};

// The hidden cohesion value of a team from six counts since its founding, and
// the deduction on every skill that follows from it.
class TEingespieltheit final : public rz::Fenster {
public:
    explicit TEingespieltheit(TApplication* owner);

    void Button1Click();

    TEingespieltheitZustand Zustand;

private:
    rz::Edit Edit1{*this, "Edit1"}, Edit2{*this, "Edit2"}, Edit3{*this, "Edit3"}, Edit4{*this, "Edit4"},
        Edit5{*this, "Edit5"}, Edit6{*this, "Edit6"}, Edit7{*this, "Edit7"};
    rz::Button Button1{*this, "Button1"};
    rz::Label Label13{*this, "Label13"};
};

extern TEingespieltheit* Eingespieltheit;
