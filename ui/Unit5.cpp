/*
 * Turns a typed or remembered experience value and four match counts into a new experience value
 * and the points still missing. The one handler reads the fields, calls BerechneErfahrung and
 * keeps the result in Zustand, which links one click to the next.
 */
#include "ui/Unit5.h"

#include "Formular_Unit5.h"

#include "core/Erfahrung.h"

TErfahrung* Erfahrung = nullptr;

TErfahrung::TErfahrung(TApplication* owner) : rz::Fenster(owner, Formular_Unit5)
{
    Button1.OnClick(this, &TErfahrung::Button1Click);
}

void TErfahrung::Button1Click()
{
    // A typed value is always the starting point; only an empty field lets the
    // manager add further matches to the last result.
    if (!Edit1.Text().empty()) {
        Zustand.erfahrungswert = rz::Zahl(Edit1);
        if (!ErfahrungswertImBereich(Zustand.erfahrungswert)) {
            // The handler runs on after the message, so the evaluation below starts from this 0,
            // which the field then shows too, and its result still replaces both labels.
            Zustand.erfahrungswert = 0;
            Edit1.SetText("0");
            Application->MessageBox("Deine Eingabe liegt nicht im Bereich von " + IntToStr(KleinsterErfahrungswert) +
                                        "-" + IntToStr(GroessterErfahrungswert) + " !",
                                    "Fehler bei der Eingabe", MB_OK);
        }
    }

    ErfahrungEingabe eingabe;
    eingabe.erfahrungswert = Zustand.erfahrungswert;
    eingabe.freundschaftsspiele = rz::ZahlOderNull(Edit2);
    eingabe.ligaspiele = rz::ZahlOderNull(Edit3);
    eingabe.pokalspieleNational = rz::ZahlOderNull(Edit4);
    eingabe.pokalspieleInternational = rz::ZahlOderNull(Edit5);

    const ErfahrungErgebnis ergebnis = BerechneErfahrung(eingabe);
    Zustand.erfahrungswert = ergebnis.neuerErfahrungswert;
    Label12.SetCaption(IntToStr(ergebnis.neuerErfahrungswert));
    Label14.SetCaption(IntToStr(ergebnis.fehlendePunkte));
}
