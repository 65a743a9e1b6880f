#pragma once

#include "platform/Fenster.h"

#include <cstdint>

// Kept for the whole run: the experience value the last evaluation started
// from and, once it has computed, its new value. An empty experience field
// continues from here.
struct TErfahrungZustand {
    std::int32_t erfahrungswert = 0;
};

// A player's experience: an earlier value and the matches since, in; the new
// value and the points still missing for the next one, out.
class TErfahrung final : public rz::Fenster {
public:
    explicit TErfahrung(TApplication* owner);

    void Button1Click();

    TErfahrungZustand Zustand;

private:
    rz::Edit Edit1{*this, "Edit1"}, Edit2{*this, "Edit2"}, Edit3{*this, "Edit3"}, Edit4{*this, "Edit4"},
        Edit5{*this, "Edit5"};
    rz::Button Button1{*this, "Button1"};
    rz::Label Label12{*this, "Label12"}, Label14{*this, "Label14"};
};

extern TErfahrung* Erfahrung;
