#pragma once

#include <cstdint>

// A player's hidden match practice: the percentage of his strength he brings
// into a match. Every season starts full and it moves by one step per ZAT.

// Match practice runs from 0 to 100 percent.
inline constexpr std::int32_t VolleSpielpraxis = 100;

// A season has 70 ZATs, numbered from 1.
inline constexpr std::int32_t ErsterZat = 1;
inline constexpr std::int32_t SaisonZats = 70;

constexpr bool IstZatDerSaison(std::int32_t zat)
{
    return zat >= ErsterZat && zat <= SaisonZats;
}

enum class Einsatzart {
    NichtGespielt,   // did not play, free ZATs included
    NeunzigMinuten,  // played the whole match
    Teilspiel,       // played part of a match
};

struct SpielpraxisEingabe {
    std::int32_t spielpraxis = VolleSpielpraxis;  // percent before the ZAT
    Einsatzart einsatz = Einsatzart::NichtGespielt;
};

struct SpielpraxisErgebnis {
    std::int32_t spielpraxis = VolleSpielpraxis;  // percent after the ZAT, always 0 to full
};

// Not playing costs 1, a whole match gains 5, part of a match gains 3; the
// result is held within 0 and full match practice.
SpielpraxisErgebnis BerechneSpielpraxis(const SpielpraxisEingabe& eingabe);
