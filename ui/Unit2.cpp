/*
 * Turns the stadium size in Edit1 into five pairs of captions, a fine and a duration for each kind
 * of match. The calculation only reports a status, and the click handler decides what the window
 * shows for it.
 */
#include "ui/Unit2.h"

#include "Formular_Unit2.h"

#include "core/NMRStrafe.h"

TNMR_Strafe* NMR_Strafe = nullptr;

TNMR_Strafe::TNMR_Strafe(TApplication* owner) : rz::Fenster(owner, Formular_Unit2)
{
    Button1.OnClick(this, &TNMR_Strafe::Button1Click);
}

void TNMR_Strafe::Button1Click()
{
    // An empty field ends the click before anything is converted or changed.
    if (Edit1.Text().empty()) return;
    const NMRStrafeErgebnis ergebnis = BerechneNMRStrafe({rz::Zahl(Edit1)});

    // Column 0 takes strafe and column 1 dauer; row i matches index i of the result.
    rz::Label* const zeilen[NMRSpielarten][2] = {
        {&Label12, &Label13}, {&Label14, &Label15}, {&Label16, &Label17}, {&Label18, &Label19}, {&Label20, &Label21},
    };
    switch (ergebnis.status) {
    case NMRStrafeStatus::zuKlein:
        Application->MessageBox("Wenn Du wirklich ein solches Stadion hast dann tust Du mir leid ;)",
                                "Eingabefehler oder zu kleines Stadion", MB_OK);
        // The smallest accepted size replaces the entry, but the captions stay until the next
        // click.
        Edit1.SetText(IntToStr(KleinstesNMRStadion));
        return;
    case NMRStrafeStatus::zuGross:
        for (auto& zeile : zeilen) {
            zeile[0]->SetCaption("Stadion zu groß");
            zeile[1]->SetCaption("Stadion zu groß");
        }
        break;
    case NMRStrafeStatus::berechnet:
        for (int i = 0; i < NMRSpielarten; ++i) {
            zeilen[i][0]->SetCaption(IntToStr(ergebnis.strafe[i]));
            zeilen[i][1]->SetCaption(IntToStr(ergebnis.dauer[i]));
        }
        break;
    }
    Edit1.SetFocus();
}
