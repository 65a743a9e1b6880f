#include "ui/Unit10.h"

#include "Formular_Unit10.h"

#include <array>
#include <string>
#include <vector>

TWerbevertrag* Werbevertrag = nullptr;

namespace {

// The radio items in the order they are listed.
constexpr std::array<std::int32_t, 3> Teamanzahlen = {10, 18, 20};

struct Erfolgseintrag {
    const char* text;
    Saisonerfolg code;
};

constexpr std::array<Erfolgseintrag, 6> Erfolgseintraege = {{
    {"Meister", Saisonerfolg::meister},
    {"KV/KVC-Qualy", Saisonerfolg::kvKvcQualy},
    {"KVE", Saisonerfolg::kve},
    {"KVE-Qualy", Saisonerfolg::kveQualy},
    {"weiterer Aufsteiger", Saisonerfolg::weitererAufsteiger},
    {"Nichtabstieg", Saisonerfolg::nichtabstieg},
}};

}  // namespace

TWerbevertrag::TWerbevertrag(TApplication* owner) : rz::Fenster(owner, Formular_Unit10)
{
    BAuswertung.OnClick(this, &TWerbevertrag::BAuswertungClick);
    RGLigazugehorigkeit.OnClick(this, &TWerbevertrag::RGLigazugehorigkeitClick);
    RGTeamanzahl.OnClick(this, &TWerbevertrag::RGTeamanzahlClick);
    RGWerbevertragswahl.OnClick(this, &TWerbevertrag::RGWerbevertragswahlClick);
    CoBTabellenplatz.OnChange(this, &TWerbevertrag::CoBTabellenplatzChange);
    CoBErfolg.OnChange(this, &TWerbevertrag::CoBErfolgChange);
}

void TWerbevertrag::BAuswertungClick()
{
    // Each field is stored as soon as it converts: a later field that does not
    // convert leaves the earlier ones stored and the results as they were.
    WerbevertragEingabe& eingabe = Zustand.eingabe;
    eingabe.heimpunkte = rz::Zahl(EHeimpunkte);
    eingabe.heimtore = rz::Zahl(EHeimtore);
    eingabe.auswaertspunkte = rz::Zahl(EAuspunkte);
    eingabe.auswaertstore = rz::Zahl(EAustore);
    eingabe.stadiongroesse = rz::Zahl(EStadiongroesse);
    // A position or success that no longer stands in its box is not used.
    if (!rz::AuswahlGueltig({&CoBTabellenplatz, &CoBErfolg})) return;

    eingabe.auslastung = RGStadionauslastung.ItemIndex();
    eingabe.fairstesTeam = CBFairTeam.Checked();
    eingabe.torschuetzenkoenig = CBTorschuetze.Checked();
    eingabe.vorlagenkoenig = CBVorlagen.Checked();
    eingabe.liga = Zustand.liga;
    eingabe.teamanzahl = Zustand.teamanzahl;
    eingabe.vertrag = Zustand.vertrag;
    eingabe.tabellenplatz = Zustand.tabellenplatz;
    eingabe.saisonerfolg = Zustand.saisonerfolg;
    Zustand.ergebnis = BerechneWerbevertrag(eingabe);

    const WerbevertragErgebnis& e = Zustand.ergebnis;
    LErfolgsp.SetCaption(FloatToStr(e.erfolgspraemie));
    LGrundp.SetCaption(IntToStr(e.grundpraemie));
    LFairTeamp.SetCaption(IntToStr(e.fairplaypraemie));
    LTorschutzenp.SetCaption(IntToStr(e.torschuetzenpraemie));
    LVorlagenp.SetCaption(IntToStr(e.vorlagenpraemie));
    LPunktep.SetCaption(FloatToStr(e.punktepraemie));
    LTorep.SetCaption(FloatToStr(e.torepraemie));
    // The whole euros may pass the 32-bit range for a large stadium.
    LAuslastungsp.SetCaption(IntToStr(GanzeEuro(e.auslastungspraemie)));
    LGesamtp.SetCaption(FloatToStr(e.gesamt));
}

void TWerbevertrag::RGLigazugehorigkeitClick()
{
    Zustand.liga = RGLigazugehorigkeit.ItemIndex() + 1;
    if (Zustand.liga == 1) {
        CoBErfolg.SetItems({"Meister", "KV/KVC-Qualy", "KVE", "KVE-Qualy", "Nichtabstieg"});
    } else {
        CoBErfolg.SetItems({"Meister", "weiterer Aufsteiger", "Nichtabstieg"});
    }
}

void TWerbevertrag::RGTeamanzahlClick()
{
    const int index = RGTeamanzahl.ItemIndex();
    if (index < 0 || index >= static_cast<int>(Teamanzahlen.size())) return;
    Zustand.teamanzahl = Teamanzahlen[static_cast<std::size_t>(index)];
    std::vector<std::string> plaetze;
    for (std::int32_t platz = 1; platz <= Zustand.teamanzahl; ++platz) plaetze.push_back(IntToStr(platz));
    CoBTabellenplatz.SetItems(plaetze);
}

void TWerbevertrag::RGWerbevertragswahlClick()
{
    Zustand.vertrag = RGWerbevertragswahl.ItemIndex() + 1;
}

void TWerbevertrag::CoBTabellenplatzChange()
{
    // Typed text that equals no entry selects none and is not read; a box
    // that had a position is refused when the evaluation runs.
    const std::string text = CoBTabellenplatz.SelectedText();
    if (!text.empty()) Zustand.tabellenplatz = StrToInt(text);
}

void TWerbevertrag::CoBErfolgChange()
{
    const std::string text = CoBErfolg.SelectedText();
    for (const Erfolgseintrag& eintrag : Erfolgseintraege) {
        if (text == eintrag.text) {
            Zustand.saisonerfolg = eintrag.code;
            return;
        }
    }
}
