#include "ui/Unit11.h"

#include "Formular_Unit11.h"

#include "ui/Praemientexte.h"

#include <string>
#include <vector>

TVertragsvergleich* Vertragsvergleich = nullptr;

namespace {

// The table's last row, under the totals.
constexpr int Empfehlungszeile = static_cast<int>(std::tuple_size_v<Praemientexte>);
constexpr int Gesamtzeile = Empfehlungszeile - 1;

// "Vertrag 1", "Vertrag 1 und Vertrag 2", "Vertrag 1, Vertrag 2 und Vertrag 3".
std::string Vertraege(const std::vector<int>& nummern)
{
    std::string text;
    for (std::size_t i = 0; i < nummern.size(); ++i) {
        if (i > 0) text += i + 1 == nummern.size() ? " und " : ", ";
        text += "Vertrag " + IntToStr(nummern[i]);
    }
    return text;
}

// Whole euros, grouped; the unit stays on the number's line.
std::string Euro(std::int64_t betrag)
{
    return MitTausenderpunkten(betrag) + "\u00a0€";
}

// The answer in words: the best choice, its season total and its lead.
std::string Empfehlungstext(const WerbevertragEmpfehlung& e)
{
    if (e.zweite.empty()) return "Beste Wahl: alle fünf Verträge gleich – " + Euro(e.gesamt) + " Saisoneinnahmen";
    const std::string text = "Beste Wahl: " + Vertraege(e.beste) + " – " + Euro(e.gesamt) + " Saisoneinnahmen, ";
    if (e.vorsprung == 0) return text + "knapp vor " + Vertraege(e.zweite);
    return text + Euro(e.vorsprung) + " mehr als " + Vertraege(e.zweite);
}

}  // namespace

TVertragsvergleich::TVertragsvergleich(TApplication* owner) : rz::Fenster(owner, Formular_Unit11)
{
}

void TVertragsvergleich::Zeige(const WerbevertragEingabe& eingabe)
{
    const WerbevertragVergleich vergleich = VergleicheWerbevertraege(eingabe);
    LBesteWahl.SetCaption(Empfehlungstext(EmpfehleWerbevertrag(vergleich)));
    for (int spalte = 0; spalte < WerbevertragAnzahl; ++spalte) {
        const auto i = static_cast<std::size_t>(spalte);
        const Praemientexte texte = AlsPraemientexte(vergleich.ergebnisse[i]);
        for (int zeile = 0; zeile < Empfehlungszeile; ++zeile)
            TabVergleich.SetzeZelle(zeile, spalte, texte[static_cast<std::size_t>(zeile)]);
        const bool beste = vergleich.beste[i];
        const char* empfehlung = beste ? "beste Wahl" : "";
        TabVergleich.SetzeZelle(Empfehlungszeile, spalte, empfehlung);
        TabVergleich.SetzeHervorgehoben(Gesamtzeile, spalte, beste);
        TabVergleich.SetzeHervorgehoben(Empfehlungszeile, spalte, beste);
        // The overview: one row a contract, its total and recommendation.
        TabUebersicht.SetzeZelle(spalte, 0, texte[static_cast<std::size_t>(Gesamtzeile)]);
        TabUebersicht.SetzeZelle(spalte, 1, empfehlung);
        TabUebersicht.SetzeHervorgehoben(spalte, 0, beste);
        TabUebersicht.SetzeHervorgehoben(spalte, 1, beste);
    }
    ShowModal();
}
