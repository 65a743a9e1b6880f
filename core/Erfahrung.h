#pragma once

#include <cstdint>

// A player's experience after a number of matches: each kind of match is
// weighted, and 40 weighted points make one experience point.

// A known experience value is entered as 0 to 99; a computed one has no upper
// limit.
inline constexpr std::int32_t KleinsterErfahrungswert = 0;
inline constexpr std::int32_t GroessterErfahrungswert = 99;

constexpr bool ErfahrungswertImBereich(std::int32_t wert)
{
    return wert >= KleinsterErfahrungswert && wert <= GroessterErfahrungswert;
}

struct ErfahrungEingabe {
    std::int32_t erfahrungswert = 0;  // the earlier, known value
    std::int32_t freundschaftsspiele = 0;
    std::int32_t ligaspiele = 0;
    std::int32_t pokalspieleNational = 0;
    std::int32_t pokalspieleInternational = 0;
};

struct ErfahrungErgebnis {
    std::int32_t punkte = 0;  // weighted points of the matches
    std::int32_t neuerErfahrungswert = 0;
    std::int32_t restpunkte = 0;      // left over below one experience point, sign of punkte
    std::int32_t fehlendePunkte = 0;  // still missing for the next point; 40 on an exact multiple
};

// Friendly x1, league x4, national cup x4, international cup x8. The new value
// has no upper limit, and negative counts are computed like any others. Sums
// beyond 32 bits wrap around as two's complement.
ErfahrungErgebnis BerechneErfahrung(const ErfahrungEingabe& eingabe);
