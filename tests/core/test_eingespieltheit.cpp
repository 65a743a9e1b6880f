/*
 * Checks the value and the deduction that BerechneEingespieltheit derives from six counts. Each
 * table row goes through Pruefe, which compares both results. The tables cover the weight of each
 * count, the edges of the deduction bands, and inputs so large that the 32-bit arithmetic wraps.
 */
#include "core/Eingespieltheit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::int32_t groesster = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kleinster = std::numeric_limits<std::int32_t>::min();

// Rows are filled by position, so the order of the fields here and in EingespieltheitEingabe
// decides what a number means.
struct EingespieltheitFall {
    const char* name;
    EingespieltheitEingabe eingabe;  // gekauft, geliehen, verkauft, verliehen, jugend, monate
    std::int32_t eingespieltheit;
    std::int32_t abzug;
};

void Pruefe(const EingespieltheitFall& fall)
{
    SCOPED_TRACE(fall.name);
    const EingespieltheitErgebnis e = BerechneEingespieltheit(fall.eingabe);
    EXPECT_EQ(e.eingespieltheit, fall.eingespieltheit);
    EXPECT_EQ(e.abzug, fall.abzug);
}

TEST(BerechneEingespieltheit, weighs_each_count_from_a_base_of_50)
{
    // The last row uses all weights at once: 50 - 2x1 - 0x7 - 2 - 2x3 - 2x4 + 3x30 = 122, and (100
    // - 122) / 20 truncates to -1.
    const EingespieltheitFall faelle[] = {
        {"nothing changed", {0, 0, 0, 0, 0, 0}, 50, 2},
        {"bought counts twice", {5, 0, 0, 0, 0, 0}, 40, 3},
        {"borrowed has no weight", {0, 1000, 0, 0, 0, 0}, 50, 2},
        {"sold counts once", {0, 0, 3, 0, 0, 0}, 47, 2},
        {"negative sold raises the value", {0, 0, -10, 0, 0, 0}, 60, 2},
        {"loaned out counts twice", {0, 0, 0, 1, 0, 0}, 48, 2},
        {"youth counts twice", {0, 0, 0, 0, 4, 0}, 42, 2},
        {"months count three times", {0, 0, 0, 0, 0, 17}, 101, 0},
        {"all together", {1, 7, 2, 3, 4, 30}, 122, -1},
    };
    for (const EingespieltheitFall& fall : faelle) Pruefe(fall);
}

TEST(BerechneEingespieltheit, deduction_bands_truncate_toward_zero_on_both_sides_of_100)
{
    // The deduction is (100 - value) / 20 without its fraction, so 81 to 119 all give 0. That band
    // is about twice as wide as the others, because truncation pulls both sides of 100 towards
    // zero. Rounding down instead would turn 119 into -1.
    const EingespieltheitFall faelle[] = {
        {"120", {1, 0, 0, 0, 0, 24}, 120, -1},  {"119", {0, 0, 0, 0, 0, 23}, 119, 0},
        {"81", {1, 0, 0, 0, 0, 11}, 81, 0},     {"80", {0, 0, 0, 0, 0, 10}, 80, 1},
        {"140", {0, 0, -90, 0, 0, 0}, 140, -2}, {"139", {0, 0, -89, 0, 0, 0}, 139, -1},
        {"61", {0, 0, -11, 0, 0, 0}, 61, 1},    {"60", {0, 0, -10, 0, 0, 0}, 60, 2},
        {"41", {0, 0, 9, 0, 0, 0}, 41, 2},      {"21", {0, 0, 29, 0, 0, 0}, 21, 3},
        {"20", {0, 0, 30, 0, 0, 0}, 20, 4},     {"1", {0, 0, 49, 0, 0, 0}, 1, 4},
        {"0", {25, 0, 0, 0, 0, 0}, 0, 5},       {"-19", {0, 0, 69, 0, 0, 0}, -19, 5},
        {"-20", {35, 0, 0, 0, 0, 0}, -20, 6},   {"-39", {0, 0, 89, 0, 0, 0}, -39, 6},
        {"-40", {0, 0, 90, 0, 0, 0}, -40, 7},
    };
    for (const EingespieltheitFall& fall : faelle) Pruefe(fall);
}

TEST(BerechneEingespieltheit, huge_counts_wrap_around_as_32_bit_arithmetic)
{
    // The deduction is taken from the wrapped value and can wrap again: for -2147483601, 100 minus
    // the value is 2147483701, which becomes -2147483595, and a twentieth of that is -107374179.
    const EingespieltheitFall faelle[] = {
        // 3 x (2^31 - 1) + 50 passes the top twice.
        {"months at the top", {0, 0, 0, 0, 0, groesster}, -2147483601, -107374179},
        // -2 x -2^31 = 2^32 wraps to nothing.
        {"bought at the bottom", {kleinster, 0, 0, 0, 0, 0}, 50, 2},
        {"bought at the top", {groesster, 0, 0, 0, 0, 0}, 52, 2},
        {"sold at the bottom", {0, 0, kleinster, 0, 0, 0}, -2147483598, -107374179},
        // 100 minus the value wraps as well at both ends of the value.
        {"value exactly at the top", {0, 0, 50 - groesster, 0, 0, 0}, groesster, -107374177},
        {"value exactly at the bottom", {0, 0, kleinster + 50, 0, 0, 0}, kleinster, -107374177},
    };
    for (const EingespieltheitFall& fall : faelle) Pruefe(fall);
}

}  // namespace
