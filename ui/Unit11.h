#pragma once

#include "core/Werbevertrag.h"
#include "platform/Fenster.h"

// The five advertising contracts side by side for the advertising window's
// entries: the eight premiums and the season total of each, as that window
// shows them, and the best choice named.
class TVertragsvergleich final : public rz::Fenster {
public:
    explicit TVertragsvergleich(TApplication* owner);

    // Fills the table for `eingabe` (its contract is not read) and shows the
    // window.
    void Zeige(const WerbevertragEingabe& eingabe);

private:
    rz::Tabelle TabVergleich{*this, "TabVergleich"};
};

extern TVertragsvergleich* Vertragsvergleich;
