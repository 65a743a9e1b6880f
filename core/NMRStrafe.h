#pragma once

#include <array>
#include <cstdint>

// The fine for a missed move deadline, by stadium size and kind of match.

enum class NMRStrafeStatus { zuKlein, zuGross, berechnet };

inline constexpr int NMRSpielarten = 5;

// Multiplier of the fine per kind of match, in display order:
// friendly, league, national cup, KVE (and its qualifier), KVC.
inline constexpr std::array<std::int32_t, NMRSpielarten> Spielartfaktor = {2, 3, 4, 6, 8};

struct NMRStrafeEingabe {
    std::int32_t stadiongroesse = 0;
};

struct NMRStrafeErgebnis {
    NMRStrafeStatus status = NMRStrafeStatus::zuKlein;
    std::array<std::int32_t, NMRSpielarten> strafe{};  // euros, only for berechnet
    std::array<std::int32_t, NMRSpielarten> dauer{};   // ZATs, only for berechnet
};

// Sizes up to 4 are too small, above 500000 too large; otherwise the fine is
// size x multiplier, paid off at a fifth of the size per ZAT.
NMRStrafeErgebnis BerechneNMRStrafe(const NMRStrafeEingabe& eingabe);
