#include "ui/Unit11.h"

#include "Formular_Unit11.h"

#include "ui/Unit10.h"

TVertragsvergleich* Vertragsvergleich = nullptr;

namespace {

// The table's last row, under the totals.
constexpr int Empfehlungszeile = static_cast<int>(std::tuple_size_v<Praemientexte>);

}  // namespace

TVertragsvergleich::TVertragsvergleich(TApplication* owner) : rz::Fenster(owner, Formular_Unit11)
{
}

void TVertragsvergleich::Zeige(const WerbevertragEingabe& eingabe)
{
    const WerbevertragVergleich vergleich = VergleicheWerbevertraege(eingabe);
    for (int spalte = 0; spalte < WerbevertragAnzahl; ++spalte) {
        const auto i = static_cast<std::size_t>(spalte);
        const Praemientexte texte = AlsPraemientexte(vergleich.ergebnisse[i]);
        for (int zeile = 0; zeile < Empfehlungszeile; ++zeile)
            TabVergleich.SetZelle(zeile, spalte, texte[static_cast<std::size_t>(zeile)]);
        const bool beste = vergleich.beste[i];
        TabVergleich.SetZelle(Empfehlungszeile, spalte, beste ? "beste Wahl" : "");
        TabVergleich.SetHervorgehoben(Empfehlungszeile - 1, spalte, beste);
        TabVergleich.SetHervorgehoben(Empfehlungszeile, spalte, beste);
    }
    ShowModal();
}
