/*
 * Checks BerechnePhysiotherapie row by row: a fitness has to give both the right input-error flag
 * and the right text, which is either a cost or a remark.
 */
#include "core/Physiotherapie.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct PhysioFall {
    std::int32_t fitness;
    bool eingabefehler;
    const char* text;
};

class PhysiotherapieRegel : public testing::TestWithParam<PhysioFall> {};

TEST_P(PhysiotherapieRegel, gives_the_cost_or_the_remark)
{
    const PhysioFall& fall = GetParam();
    const PhysiotherapieErgebnis e = BerechnePhysiotherapie({fall.fitness});
    EXPECT_EQ(e.eingabefehler, fall.eingabefehler);
    EXPECT_EQ(e.text, fall.text);
}

constexpr const char* verletzt = "Der Spieler kann nicht zum Physiotherapeuten!";
constexpr const char* ausserhalb = "Fitness zwischen 50-99 wählen!";

// The costs in the rows rise by 1000 per point from 10000 at fitness 50, so 75 gives 10000 + 25 x
// 1000 = 35000. At 99 a remark takes the place of the cost without being an input error, while 100
// is one.
INSTANTIATE_TEST_SUITE_P(Fitnesswerte, PhysiotherapieRegel,
                         testing::Values(
                             // A negative fitness is an input error and still counts as injured.
                             PhysioFall{std::numeric_limits<std::int32_t>::min(), true, verletzt},
                             PhysioFall{-1, true, verletzt}, PhysioFall{0, false, verletzt},
                             PhysioFall{49, false, verletzt}, PhysioFall{50, false, "10000"},
                             PhysioFall{75, false, "35000"}, PhysioFall{98, false, "58000"},
                             PhysioFall{99, false, "Man kann auch Geld verschenken!"},
                             PhysioFall{100, true, ausserhalb},
                             PhysioFall{std::numeric_limits<std::int32_t>::max(), true, ausserhalb}));

}  // namespace
