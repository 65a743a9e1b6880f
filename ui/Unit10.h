#pragma once

#include "core/Werbevertrag.h"
#include "platform/Fenster.h"

#include <cstdint>

// Kept for the whole run and set when the window is built: the choices behind
// the radio groups and the two drop-down boxes, and the last evaluation's
// inputs and results. Refilling a drop-down list leaves the choice behind it
// alone; the emptied box then holds no valid choice, and the evaluation asks
// for a new pick instead of using the kept one.
struct TWerbevertragZustand {
    std::int32_t liga = 1;
    std::int32_t teamanzahl = Teamanzahlen.front();
    std::int32_t vertrag = 1;
    std::int32_t tabellenplatz = 0;  // none picked
    Saisonerfolg saisonerfolg = Saisonerfolg::keiner;
    WerbevertragEingabe eingabe{0, 0, 0, 0, Saisonerfolg::keiner, 0, 0, 0, 0, 0, 0, false, false, false};
    WerbevertragErgebnis ergebnis;
};

// The season income of an advertising contract: league, team count, contract,
// expected points, goals, stadium, titles, position and success in; the eight
// premiums and their total out.
class TWerbevertrag final : public rz::Fenster {
public:
    explicit TWerbevertrag(TApplication* owner);

    void BAuswertungClick();
    void BVergleichClick();
    void RGLigazugehorigkeitClick();
    void RGTeamanzahlClick();
    void RGWerbevertragswahlClick();
    void CoBTabellenplatzChange();
    void CoBErfolgChange();

    TWerbevertragZustand Zustand;

private:
    // Reads the entries in the order the evaluation reads them, each field
    // stored into `eingabe` as soon as it converts; false when a drop-down
    // box holds no valid choice (its box has been shown).
    bool LiesEingaben(WerbevertragEingabe& eingabe);

    rz::Edit EHeimpunkte{*this, "EHeimpunkte"}, EHeimtore{*this, "EHeimtore"}, EAuspunkte{*this, "EAuspunkte"},
        EAustore{*this, "EAustore"}, EStadiongroesse{*this, "EStadiongroesse"};
    rz::RadioGroup RGLigazugehorigkeit{*this, "RGLigazugehorigkeit"}, RGTeamanzahl{*this, "RGTeamanzahl"},
        RGWerbevertragswahl{*this, "RGWerbevertragswahl"}, RGStadionauslastung{*this, "RGStadionauslastung"};
    rz::CheckBox CBFairTeam{*this, "CBFairTeam"}, CBTorschuetze{*this, "CBTorschuetze"},
        CBVorlagen{*this, "CBVorlagen"};
    rz::ComboBox CoBTabellenplatz{*this, "CoBTabellenplatz"}, CoBErfolg{*this, "CoBErfolg"};
    rz::Button BAuswertung{*this, "BAuswertung"}, BVergleich{*this, "BVergleich"};
    rz::Label LErfolgsp{*this, "LErfolgsp"}, LGrundp{*this, "LGrundp"}, LFairTeamp{*this, "LFairTeamp"},
        LTorschutzenp{*this, "LTorschutzenp"}, LVorlagenp{*this, "LVorlagenp"}, LPunktep{*this, "LPunktep"},
        LTorep{*this, "LTorep"}, LAuslastungsp{*this, "LAuslastungsp"}, LGesamtp{*this, "LGesamtp"};
};

extern TWerbevertrag* Werbevertrag;
