/*
 * Checks how BerechneErfahrung turns match counts into points and points into experience, 40 for
 * one. One table holds ordinary and negative counts, the other counts that overflow 32 bits, and
 * PruefeFaelle compares the four results of each row.
 */
#include "core/Erfahrung.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::int32_t groesster = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kleinster = std::numeric_limits<std::int32_t>::min();

struct ErfahrungFall {
    const char* name;
    ErfahrungEingabe eingabe;    // wert, freundschaft, liga, national, international
    ErfahrungErgebnis erwartet;  // punkte, neuer wert, rest, fehlend
};

// Takes the array by reference so that N is deduced from the table and the loop covers its whole
// length.
template <std::size_t N>
void PruefeFaelle(const ErfahrungFall (&faelle)[N])
{
    for (const ErfahrungFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const ErfahrungErgebnis e = BerechneErfahrung(fall.eingabe);
        EXPECT_EQ(e.punkte, fall.erwartet.punkte);
        EXPECT_EQ(e.neuerErfahrungswert, fall.erwartet.neuerErfahrungswert);
        EXPECT_EQ(e.restpunkte, fall.erwartet.restpunkte);
        EXPECT_EQ(e.fehlendePunkte, fall.erwartet.fehlendePunkte);
    }
}

TEST(BerechneErfahrung, weights_matches_and_converts_forty_points_into_one)
{
    // A friendly gives 1 point, a league or national cup match 4, an international one 8: 3 + 20 +
    // 8 + 8 = 39. The remainder keeps the sign of the points and the missing points are 40 minus
    // it, so -20 points leave 60 missing.
    const ErfahrungFall faelle[] = {
        {"nothing played", {0, 0, 0, 0, 0}, {0, 0, 0, 40}},
        {"one point short", {10, 3, 5, 2, 1}, {39, 10, 39, 1}},
        {"exactly forty points", {10, 0, 10, 0, 0}, {40, 11, 0, 40}},
        {"one point over", {0, 41, 0, 0, 0}, {41, 1, 1, 39}},
        {"each cup weighted", {0, 0, 0, 5, 5}, {60, 1, 20, 20}},
        {"no upper limit", {99, 0, 40, 0, 0}, {160, 103, 0, 40}},
        {"negative league count", {10, 0, -5, 0, 0}, {-20, 10, -20, 60}},
        {"negative beyond one point truncates toward zero", {10, -41, 0, 0, 0}, {-41, 9, -1, 41}},
    };
    PruefeFaelle(faelle);
}

TEST(BerechneErfahrung, huge_counts_wrap_around_as_32_bit_sums)
{
    // Points wrap before they are divided: -2147483648 / 40 truncates to -53687091 with -8 left
    // over, hence 48 missing. The last two rows wrap the experience value itself, when one is
    // added at the top or taken off at the bottom.
    const ErfahrungFall faelle[] = {
        // 4 x 2^30 = 2^32 wraps to nothing gained.
        {"league points wrap to zero", {7, 0, 1073741824, 0, 0}, {0, 7, 0, 40}},
        // 8 x 2^28 = 2^31 wraps to the smallest value.
        {"international points wrap negative", {0, 0, 0, 0, 268435456}, {kleinster, -53687091, -8, 48}},
        {"friendly plus league past the top", {0, groesster, 1, 0, 0}, {-2147483645, -53687091, -5, 45}},
        {"national cup at the bottom", {0, 0, 0, kleinster, 0}, {0, 0, 0, 40}},
        {"value past the top", {groesster, 40, 0, 0, 0}, {40, kleinster, 0, 40}},
        {"value past the bottom", {kleinster, -40, 0, 0, 0}, {-40, groesster, 0, 40}},
    };
    PruefeFaelle(faelle);
}

}  // namespace
