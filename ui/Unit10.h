#pragma once

#include "core/Werbevertrag.h"
#include "platform/Forms.h"

#include <cstdint>
#include <memory>

namespace Ui {
class Werbevertrag;
}

// Kept for the whole run and set when the window is built: the choices behind
// the radio groups and the two drop-down boxes, and the last evaluation's
// inputs and results. Refilling a drop-down list leaves the choice behind it
// alone, so an evaluation before a new pick uses the kept one.
struct TWerbevertragZustand {
    std::int32_t liga = 1;
    std::int32_t teamanzahl = 10;
    std::int32_t vertrag = 1;
    std::int32_t tabellenplatz = 0;  // none picked
    Saisonerfolg saisonerfolg = Saisonerfolg::keiner;
    WerbevertragEingabe eingabe{0, 0, 0, 0, Saisonerfolg::keiner, 0, 0, 0, 0, 0, 0, false, false, false};
    WerbevertragErgebnis ergebnis;
};

extern TWerbevertragZustand WerbevertragZustand;

// The season income of an advertising contract: league, team count, contract,
// expected points, goals, stadium, titles, position and success in; the eight
// premiums and their total out.
class TWerbevertrag final : public TForm {
    Q_OBJECT
public:
    explicit TWerbevertrag(TApplication* owner);
    ~TWerbevertrag() override;

    void BAuswertungClick(TObject* Sender);
    void RGLigazugehorigkeitClick(TObject* Sender);
    void RGTeamanzahlClick(TObject* Sender);
    void RGWerbevertragswahlClick(TObject* Sender);
    void CoBTabellenplatzChange(TObject* Sender);
    void CoBErfolgChange(TObject* Sender);

private:
    std::unique_ptr<Ui::Werbevertrag> ui;
};

extern TWerbevertrag* Werbevertrag;
