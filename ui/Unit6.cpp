/*
 * Steps a match practice value through the season, one ZAT per click. Button1Click takes the
 * target ZAT and swaps the entry controls for the stepping controls. Button2Click then feeds
 * Zustand.spielpraxis and the checked radio button to BerechneSpielpraxis until the target is
 * computed. FormClose swaps the controls back and resets the season. Progress lives in Zustand;
 * the captions are only a copy of it.
 */
#include "ui/Unit6.h"

#include "Formular_Unit6.h"

#include "core/Spielpraxis.h"

TSpielpraxis* Spielpraxis = nullptr;

TSpielpraxis::TSpielpraxis(TApplication* owner) : rz::Fenster(owner, Formular_Unit6)
{
    Button1.OnClick(this, &TSpielpraxis::Button1Click);
    Button2.OnClick(this, &TSpielpraxis::Button2Click);
    RadioButton1.OnClick(this, &TSpielpraxis::RadioButton1Click);
    RadioButton2.OnClick(this, &TSpielpraxis::RadioButton2Click);
    RadioButton3.OnClick(this, &TSpielpraxis::RadioButton3Click);
}

void TSpielpraxis::Button1Click()
{
    if (Edit1.Text().empty()) return;
    Zustand.zielZat = rz::Zahl(Edit1);
    // A target outside the season is silently discarded.
    if (!IstZatDerSaison(Zustand.zielZat)) {
        Edit1.SetText("");
        return;
    }

    Label3.SetEnabled(false);
    Edit1.SetEnabled(false);
    Button1.SetEnabled(false);
    Button2.SetEnabled(true);
    Label4.SetEnabled(true);
    Label5.SetCaption(IntToStr(Zustand.aktuellerZat));
    Label5.SetEnabled(true);
    Label7.SetEnabled(true);
    Label8.SetEnabled(true);
    Label9.SetEnabled(true);
    Label3.Hide();
    Edit1.Hide();
    Button1.Hide();
    Button2.Show();
    Label4.Show();
    Label5.SetCaption(IntToStr(Zustand.aktuellerZat));
    Label5.Show();
    RadioButton1.Show();
    RadioButton2.Show();
    RadioButton3.Show();
    Label7.Show();
    Label8.Show();
    Label9.Show();
    // Stepping starts with RadioButton1 checked, which Button2Click reads as not played.
    RadioButton1.SetChecked(true);
    RadioButton2.SetChecked(false);
    RadioButton3.SetChecked(false);
    Label8.SetCaption(IntToStr(Zustand.spielpraxis));
}

void TSpielpraxis::Button2Click()
{
    Label5.SetCaption(IntToStr(Zustand.aktuellerZat));
    // RadioButton1 has no branch of its own: with it, or with none checked, NichtGespielt stands.
    Einsatzart einsatz = Einsatzart::NichtGespielt;
    if (RadioButton2.Checked())
        einsatz = Einsatzart::NeunzigMinuten;
    else if (RadioButton3.Checked())
        einsatz = Einsatzart::Teilspiel;
    Zustand.spielpraxis = BerechneSpielpraxis({Zustand.spielpraxis, einsatz}).spielpraxis;
    Label8.SetCaption(IntToStr(Zustand.spielpraxis));

    // The current ZAT is computed before the counter moves, so the target itself is included: with
    // zielZat two above aktuellerZat, three clicks compute, and the third takes the else branch.
    if (Zustand.aktuellerZat < Zustand.zielZat) {
        ++Zustand.aktuellerZat;
        Label5.SetCaption(IntToStr(Zustand.aktuellerZat));
    } else {
        // The target ZAT is done: only closing the window starts anew.
        Button2.SetCaption("Fertig");
        Button2.SetEnabled(false);
    }
}

void TSpielpraxis::RadioButton1Click()
{
    // This handler and the two below set all three buttons, so that one choice clears the others.
    RadioButton1.SetChecked(true);
    RadioButton2.SetChecked(false);
    RadioButton3.SetChecked(false);
}

void TSpielpraxis::RadioButton2Click()
{
    RadioButton1.SetChecked(false);
    RadioButton2.SetChecked(true);
    RadioButton3.SetChecked(false);
}

void TSpielpraxis::RadioButton3Click()
{
    RadioButton1.SetChecked(false);
    RadioButton2.SetChecked(false);
    RadioButton3.SetChecked(true);
}

void TSpielpraxis::FormClose()
{
    Label3.SetEnabled(true);
    Edit1.SetEnabled(true);
    Button1.SetEnabled(true);
    Button2.SetEnabled(false);
    Label4.SetEnabled(false);
    Zustand.aktuellerZat = ErsterZat;
    Label5.SetCaption(IntToStr(ErsterZat));
    Label5.SetEnabled(false);
    Label7.SetEnabled(false);
    Label8.SetEnabled(false);
    Label9.SetEnabled(false);
    Label3.Show();
    Edit1.Show();
    Button1.Show();
    Button2.Hide();
    Label4.Hide();
    Label5.Hide();
    RadioButton1.Hide();
    RadioButton2.Hide();
    RadioButton3.Hide();
    Label7.Hide();
    Label8.Hide();
    Label9.Hide();
    // RadioButton2, RadioButton3 and the caption of Label8 keep their old state here; Button1Click
    // sets them again before stepping begins.
    RadioButton1.SetChecked(false);
    Edit1.SetText("");
    Button2.SetCaption("Berechnung durchführen");
    Zustand.spielpraxis = VolleSpielpraxis;
}
