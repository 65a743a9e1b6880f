#include "core/Spielpraxis.h"

#include <algorithm>

namespace {

std::int64_t Schritt(Einsatzart einsatz)
{
    switch (einsatz) {
    case Einsatzart::NichtGespielt: return -1;
    case Einsatzart::NeunzigMinuten: return 5;
    case Einsatzart::Teilspiel: return 3;
    }
    return 0;
}

}  // namespace

SpielpraxisErgebnis BerechneSpielpraxis(const SpielpraxisEingabe& eingabe)
{
    // Summed in 64 bits so that even a value far outside the range is limited
    // instead of overflowing.
    const std::int64_t summe = std::int64_t{eingabe.spielpraxis} + Schritt(eingabe.einsatz);
    SpielpraxisErgebnis ergebnis;
    ergebnis.spielpraxis = static_cast<std::int32_t>(std::clamp<std::int64_t>(summe, 0, VolleSpielpraxis));
    return ergebnis;
}
