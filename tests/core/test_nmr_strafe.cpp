/*
 * Runs BerechneNMRStrafe over a table of sizes, one test run per row, and compares the status and,
 * for an accepted size, the five fines and five durations.
 */
#include "core/NMRStrafe.h"

#include <gtest/gtest.h>

namespace {

struct NMRFall {
    std::int32_t groesse;
    NMRStrafeStatus status;
    std::array<std::int32_t, 5> strafe;
    std::array<std::int32_t, 5> dauer;
};

class NMRStrafeRegel : public testing::TestWithParam<NMRFall> {};

TEST_P(NMRStrafeRegel, gives_status_fines_and_durations)
{
    const NMRFall& fall = GetParam();
    const NMRStrafeErgebnis e = BerechneNMRStrafe({fall.groesse});
    EXPECT_EQ(e.status, fall.status);
    // A refused size is checked by its status alone; the empty braces in those rows are not
    // expected results.
    if (fall.status == NMRStrafeStatus::berechnet) {
        EXPECT_EQ(e.strafe, fall.strafe);
        EXPECT_EQ(e.dauer, fall.dauer);
    }
}

constexpr auto zuKlein = NMRStrafeStatus::zuKlein;
constexpr auto zuGross = NMRStrafeStatus::zuGross;
constexpr auto ok = NMRStrafeStatus::berechnet;

// Both bounds are tested from either side: 4 and 5, 500000 and 500001. In the row for 123 the
// fines are 2, 3, 4, 6 and 8 times the size, and each duration is its fine divided by 24 without
// the remainder, as 738 / 24 = 30.
INSTANTIATE_TEST_SUITE_P(
    Groessen, NMRStrafeRegel,
    testing::Values(NMRFall{-2147483647 - 1, zuKlein, {}, {}}, NMRFall{-1, zuKlein, {}, {}},
                    NMRFall{0, zuKlein, {}, {}}, NMRFall{4, zuKlein, {}, {}},
                    NMRFall{5, ok, {10, 15, 20, 30, 40}, {10, 15, 20, 30, 40}},
                    NMRFall{9, ok, {18, 27, 36, 54, 72}, {18, 27, 36, 54, 72}},
                    NMRFall{10, ok, {20, 30, 40, 60, 80}, {10, 15, 20, 30, 40}},
                    NMRFall{123, ok, {246, 369, 492, 738, 984}, {10, 15, 20, 30, 41}},
                    NMRFall{500000, ok, {1000000, 1500000, 2000000, 3000000, 4000000}, {10, 15, 20, 30, 40}},
                    NMRFall{500001, zuGross, {}, {}}, NMRFall{2147483647, zuGross, {}, {}}));

}  // namespace
