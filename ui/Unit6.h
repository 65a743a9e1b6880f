#pragma once

#include "core/Spielpraxis.h"
#include "platform/Fenster.h"

#include <cstdint>

// Kept for the whole run: the season being stepped through. Closing the
// window starts a fresh season.
struct TSpielpraxisZustand {
    std::int32_t aktuellerZat = ErsterZat;
    std::int32_t spielpraxis = VolleSpielpraxis;  // percent
    std::int32_t zielZat = 0;                     // the last ZAT to compute
};

// A player's hidden match practice, stepped ZAT by ZAT through the season. In
// the entry mode the manager names the target ZAT; in the stepping mode each
// click computes one ZAT with the selected kind of match.
class TSpielpraxis final : public rz::Fenster {
public:
    explicit TSpielpraxis(TApplication* owner);

    void Button1Click();
    void Button2Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void FormClose() override;

    TSpielpraxisZustand Zustand;

private:
    rz::Label Label3{*this, "Label3"}, Label4{*this, "Label4"}, Label5{*this, "Label5"}, Label7{*this, "Label7"},
        Label8{*this, "Label8"}, Label9{*this, "Label9"};
    rz::Edit Edit1{*this, "Edit1"};
    rz::Button Button1{*this, "Button1"}, Button2{*this, "Button2"};
    rz::RadioButton RadioButton1{*this, "RadioButton1"}, RadioButton2{*this, "RadioButton2"},
        RadioButton3{*this, "RadioButton3"};
};

extern TSpielpraxis* Spielpraxis;
