#pragma once

#include <cstdint>

// A player's hidden match practice: the percentage of his strength he brings
// into a match. Every season starts at 100 and it moves by one step per ZAT.

// A season has 70 ZATs, numbered from 1.
inline constexpr std::int32_t SaisonZats = 70;

constexpr bool IstZatDerSaison(std::int32_t zat)
{
    return zat >= 1 && zat <= SaisonZats;
}

enum class Einsatzart {
    NichtGespielt,   // did not play, free ZATs included
    NeunzigMinuten,  // played the whole match
    Teilspiel,       // played part of a match
};

struct SpielpraxisEingabe {
    std::int32_t spielpraxis = 100;  // percent before the ZAT
    Einsatzart einsatz = Einsatzart::NichtGespielt;
};

struct SpielpraxisErgebnis {
    std::int32_t spielpraxis = 100;  // percent after the ZAT, always 0 to 100
};

// Not playing costs 1, a whole match gains 5, part of a match gains 3; the
// result is held within 0 to 100.
SpielpraxisErgebnis BerechneSpielpraxis(const SpielpraxisEingabe& eingabe);
