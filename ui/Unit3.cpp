#include "ui/Unit3.h"

#include "Formular_Unit3.h"

#include "core/Physiotherapie.h"

TPhysiotherapie* Physiotherapie = nullptr;

TPhysiotherapie::TPhysiotherapie(TApplication* owner) : rz::Fenster(owner, Formular_Unit3)
{
    Button1.OnClick(this, &TPhysiotherapie::Button1Click);
}

void TPhysiotherapie::Button1Click()
{
    if (Edit1.Text().empty()) {
        Edit1.SetFocus();
        return;
    }
    const PhysiotherapieErgebnis ergebnis = BerechnePhysiotherapie({rz::Zahl(Edit1)});
    if (ergebnis.eingabefehler) {
        // The range remark stands while the box is open, even for a negative
        // fitness whose final remark is that the player cannot go.
        Label6.SetCaption(std::string(PhysiotherapieBereichshinweis));
        Application->MessageBox("Dein eingegebener Fitnesswert liegt nicht zwischen 0-99 !", "Eingabefehler", MB_OK);
    }
    Label6.SetCaption(ergebnis.text);
    Edit1.SetFocus();
}
