#include "ui/Unit10.h"

#include "Formular_Unit10.h"

#include "ui/Praemientexte.h"
#include "ui/Unit11.h"

#include <optional>
#include <string>
#include <vector>

TWerbevertrag* Werbevertrag = nullptr;

TWerbevertrag::TWerbevertrag(TApplication* owner) : rz::Fenster(owner, Formular_Unit10)
{
    BAuswertung.OnClick(this, &TWerbevertrag::BAuswertungClick);
    BVergleich.OnClick(this, &TWerbevertrag::BVergleichClick);
    RGLigazugehorigkeit.OnClick(this, &TWerbevertrag::RGLigazugehorigkeitClick);
    RGTeamanzahl.OnClick(this, &TWerbevertrag::RGTeamanzahlClick);
    RGWerbevertragswahl.OnClick(this, &TWerbevertrag::RGWerbevertragswahlClick);
    CoBTabellenplatz.OnChange(this, &TWerbevertrag::CoBTabellenplatzChange);
    CoBErfolg.OnChange(this, &TWerbevertrag::CoBErfolgChange);
}

bool TWerbevertrag::LiesEingaben(WerbevertragEingabe& eingabe)
{
    // Each field is stored as soon as it converts: a later field that does not
    // convert leaves the earlier ones stored.
    eingabe.heimpunkte = rz::Zahl(EHeimpunkte);
    eingabe.heimtore = rz::Zahl(EHeimtore);
    eingabe.auswaertspunkte = rz::Zahl(EAuspunkte);
    eingabe.auswaertstore = rz::Zahl(EAustore);
    eingabe.stadiongroesse = rz::Zahl(EStadiongroesse);
    // A position or success that no longer stands in its box is not used.
    if (!rz::AuswahlGueltig({&CoBTabellenplatz, &CoBErfolg})) return false;

    eingabe.auslastung = RGStadionauslastung.ItemIndex();
    eingabe.fairstesTeam = CBFairTeam.Checked();
    eingabe.torschuetzenkoenig = CBTorschuetze.Checked();
    eingabe.vorlagenkoenig = CBVorlagen.Checked();
    eingabe.liga = Zustand.liga;
    eingabe.teamanzahl = Zustand.teamanzahl;
    eingabe.vertrag = Zustand.vertrag;
    eingabe.tabellenplatz = Zustand.tabellenplatz;
    eingabe.saisonerfolg = Zustand.saisonerfolg;
    return true;
}

void TWerbevertrag::BAuswertungClick()
{
    // A field that does not convert leaves the results as they were.
    if (!LiesEingaben(Zustand.eingabe)) return;
    Zustand.ergebnis = BerechneWerbevertrag(Zustand.eingabe);

    const Praemientexte texte = AlsPraemientexte(Zustand.ergebnis);
    rz::Label* labels[] = {&LErfolgsp, &LGrundp, &LTorschutzenp, &LVorlagenp, &LFairTeamp,
                           &LPunktep,  &LTorep,  &LAuslastungsp, &LGesamtp};
    for (std::size_t i = 0; i < texte.size(); ++i) labels[i]->SetCaption(texte[i]);
}

void TWerbevertrag::BVergleichClick()
{
    // The entries as the evaluation would read them, into a copy: comparing
    // leaves the window's state and results alone.
    WerbevertragEingabe eingabe = Zustand.eingabe;
    if (!LiesEingaben(eingabe)) return;
    Vertragsvergleich->Zeige(eingabe);
}

void TWerbevertrag::RGLigazugehorigkeitClick()
{
    Zustand.liga = RGLigazugehorigkeit.ItemIndex() + 1;
    std::vector<std::string> erfolge;
    for (const Saisonerfolg erfolg : SaisonerfolgeDerLiga(Zustand.liga))
        erfolge.emplace_back(Saisonerfolgsnamen[static_cast<std::size_t>(erfolg)]);
    CoBErfolg.SetItems(erfolge);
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
    const std::string text = CoBTabellenplatz.GewaehlterEintrag();
    if (!text.empty()) Zustand.tabellenplatz = StrToInt(text);
}

void TWerbevertrag::CoBErfolgChange()
{
    if (const std::optional<Saisonerfolg> erfolg = SaisonerfolgNachName(CoBErfolg.GewaehlterEintrag()))
        Zustand.saisonerfolg = *erfolg;
}
