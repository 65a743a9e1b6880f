#include "core/Erfahrung.h"

ErfahrungErgebnis BerechneErfahrung(const ErfahrungEingabe& eingabe)
{
    // Huge counts must wrap like 32-bit machine arithmetic instead of being
    // undefined, so the sums are formed unsigned and converted back.
    const std::uint32_t summe = static_cast<std::uint32_t>(eingabe.freundschaftsspiele) +
                                static_cast<std::uint32_t>(eingabe.ligaspiele) * 4u +
                                static_cast<std::uint32_t>(eingabe.pokalspieleNational) * 4u +
                                static_cast<std::uint32_t>(eingabe.pokalspieleInternational) * 8u;

    ErfahrungErgebnis ergebnis;
    ergebnis.punkte = static_cast<std::int32_t>(summe);
    // C++ division truncates toward zero, and % keeps the sign of punkte.
    const std::int32_t gewonnen = ergebnis.punkte / 40;
    ergebnis.neuerErfahrungswert = static_cast<std::int32_t>(static_cast<std::uint32_t>(eingabe.erfahrungswert) +
                                                             static_cast<std::uint32_t>(gewonnen));
    ergebnis.restpunkte = ergebnis.punkte % 40;
    ergebnis.fehlendePunkte = 40 - ergebnis.restpunkte;
    return ergebnis;
}
