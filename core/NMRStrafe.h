#pragma once

#include <array>
#include <cstdint>

// The fine for a missed move deadline, by stadium size and kind of match.

enum class NMRStrafeStatus { zuKlein, zuGross, berechnet };

// The stadium sizes a fine is computed for; a smaller one is too small, a
// larger one too large.
inline constexpr std::int32_t KleinstesNMRStadion = 5;
inline constexpr std::int32_t GroesstesNMRStadion = 500000;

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

// Within the sizes above, the fine is size x multiplier, paid off at a fifth
// of the size per ZAT.
NMRStrafeErgebnis BerechneNMRStrafe(const NMRStrafeEingabe& eingabe);
