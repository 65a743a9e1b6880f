/*
 * Checks BerechneSpielpraxis, which moves a value by one match and keeps it within 0 to 100.
 * Single steps are checked from a table, then whole seasons in which each result is the input of
 * the next step.
 */
#include "core/Spielpraxis.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr auto nicht = Einsatzart::NichtGespielt;
constexpr auto voll = Einsatzart::NeunzigMinuten;
constexpr auto teil = Einsatzart::Teilspiel;

struct SchrittFall {
    std::int32_t vorher;
    Einsatzart einsatz;
    std::int32_t nachher;
};

class SpielpraxisSchritt : public testing::TestWithParam<SchrittFall> {};

TEST_P(SpielpraxisSchritt, moves_by_the_kind_of_match_and_stays_within_0_to_100)
{
    const SchrittFall& fall = GetParam();
    EXPECT_EQ(BerechneSpielpraxis({fall.vorher, fall.einsatz}).spielpraxis, fall.nachher);
}

// The rows expect -1 for a match not played, +5 for ninety minutes and +3 for a part, cut off at
// the ends: 97 + 3 is exactly 100, 98 + 3 = 101 becomes 100, and 0 - 1 stays 0.
INSTANTIATE_TEST_SUITE_P(Schritte, SpielpraxisSchritt,
                         testing::Values(SchrittFall{100, nicht, 99}, SchrittFall{50, voll, 55},
                                         SchrittFall{50, teil, 53}, SchrittFall{1, nicht, 0}, SchrittFall{0, nicht, 0},
                                         SchrittFall{0, teil, 3}, SchrittFall{95, voll, 100},
                                         SchrittFall{96, voll, 100}, SchrittFall{97, voll, 100},
                                         SchrittFall{97, teil, 100}, SchrittFall{98, teil, 100},
                                         SchrittFall{100, voll, 100}, SchrittFall{100, teil, 100},
                                         // Values outside the range never arise in a season, but must not overflow.
                                         SchrittFall{std::numeric_limits<std::int32_t>::max(), voll, 100},
                                         SchrittFall{std::numeric_limits<std::int32_t>::min(), nicht, 0}));

// ZATs in order, as runs of one kind of match.
std::vector<Einsatzart> Saison(std::initializer_list<std::pair<int, Einsatzart>> laeufe)
{
    std::vector<Einsatzart> zats;
    // Each run appends anzahl copies, so {10, nicht}, {1, teil} becomes eleven entries.
    for (const auto& [anzahl, einsatz] : laeufe) zats.insert(zats.end(), anzahl, einsatz);
    return zats;
}

struct SaisonFall {
    const char* name;
    std::vector<Einsatzart> zats;
    std::int32_t ende;
};

TEST(BerechneSpielpraxis, steps_through_a_season_from_100)
{
    // Order matters because the limits act at every step: 100 - 10 + 5 + 3 = 98, and the last +5
    // is cut to 100. In the last row the 101st miss changes nothing at 0, so the season ends at 5
    // and not at 4.
    const SaisonFall faelle[] = {
        {"five ZATs not played", Saison({{5, nicht}}), 95},
        {"seventy ZATs not played", Saison({{70, nicht}}), 30},
        {"ten missed, then part of a match", Saison({{10, nicht}, {1, teil}}), 93},
        {"ten missed, then whole, part and whole", Saison({{10, nicht}, {1, voll}, {1, teil}, {1, voll}}), 100},
        {"a hundred and one ZATs missed stop at 0", Saison({{101, nicht}, {1, voll}}), 5},
    };
    for (const SaisonFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::int32_t wert = 100;
        for (Einsatzart einsatz : fall.zats) wert = BerechneSpielpraxis({wert, einsatz}).spielpraxis;
        EXPECT_EQ(wert, fall.ende);
    }
}

}  // namespace
