#include "ui/Unit4.h"

#include "Formular_Unit4.h"

#include "core/Eingespieltheit.h"

TEingespieltheit* Eingespieltheit = nullptr;

TEingespieltheit::TEingespieltheit(TApplication* owner) : rz::Fenster(owner, Formular_Unit4)
{
    Button1.OnClick(this, &TEingespieltheit::Button1Click);
}

void TEingespieltheit::Button1Click()
{
    // Every field is read the same way, in field order, so the result always
    // follows from what the window shows; an empty field counts 0.
    Zustand.gekauft = rz::ZahlOderNull(Edit1);
    EingespieltheitEingabe eingabe;
    eingabe.geliehen = rz::ZahlOderNull(Edit2);
    eingabe.verkauft = rz::ZahlOderNull(Edit3);
    eingabe.verliehen = rz::ZahlOderNull(Edit4);
    eingabe.jugend = rz::ZahlOderNull(Edit5);
    eingabe.monate = rz::ZahlOderNull(Edit6);
    eingabe.gekauft = Zustand.gekauft;

    const EingespieltheitErgebnis ergebnis = BerechneEingespieltheit(eingabe);
    Edit7.SetText(IntToStr(ergebnis.eingespieltheit));
    Label13.SetCaption(IntToStr(ergebnis.abzug));
}
