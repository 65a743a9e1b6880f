#pragma once

#include "platform/Forms.h"

#include <cstdint>
#include <memory>

namespace Ui {
class Spielpraxis;
}

// Kept for the whole run: the season being stepped through. Closing the
// window starts a fresh season.
struct TSpielpraxisZustand {
    std::int32_t aktuellerZat = 1;
    std::int32_t spielpraxis = 100;  // percent
    std::int32_t zielZat = 0;        // the last ZAT to compute
};

extern TSpielpraxisZustand SpielpraxisZustand;

// A player's hidden match practice, stepped ZAT by ZAT through the season. In
// the entry mode the manager names the target ZAT; in the stepping mode each
// click computes one ZAT with the selected kind of match.
class TSpielpraxis final : public TForm {
    Q_OBJECT
public:
    explicit TSpielpraxis(TApplication* owner);
    ~TSpielpraxis() override;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void RadioButton1Click(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    void RadioButton3Click(TObject* Sender);
    void FormClose() override;

private:
    std::unique_ptr<Ui::Spielpraxis> ui;
};

extern TSpielpraxis* Spielpraxis;
