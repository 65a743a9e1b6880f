#pragma once

#include "core/Werbevertrag.h"
#include "platform/Fenster.h"

// The five advertising contracts side by side for the advertising window's
// entries: first the answer, a line in words naming the best choice and the
// season totals with the recommendation, then the eight premiums and the
// season total of each, as that window shows them.
class TVertragsvergleich final : public rz::Fenster {
public:
    explicit TVertragsvergleich(TApplication* owner);

    // Fills the table for `eingabe` (its contract is not read) and shows the
    // window.
    void Zeige(const WerbevertragEingabe& eingabe);

private:
    rz::Label LBesteWahl{*this, "LBesteWahl"};
    rz::Tabelle TabUebersicht{*this, "TabUebersicht"};
    rz::Tabelle TabVergleich{*this, "TabVergleich"};
};

extern TVertragsvergleich* Vertragsvergleich;
