/*
 * Checks the rating of three values: their average picks a level, the level picks a sentence, and
 * the index of an ability supplies the name in it. The steps are tested singly first, then
 * together through BerechneSpezialpruefung. The two lookups that turn list texts back into an
 * index or a number are tested for refusing near misses.
 */
#include "core/Spezialpruefung.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Spezialpruefung, level_of_an_average_at_and_beside_every_bound)
{
    struct Fall {
        std::int32_t durchschnitt;
        std::int32_t stufe;
    };
    // Neighbours such as 74 and 75 straddle a bound, so a comparison that is off by one fails
    // here. The steps are uneven: level 3 spans 30 to 69, level 4 only 70 to 74.
    const Fall faelle[] = {
        {0, 1},  {9, 1},  {10, 2}, {29, 2}, {30, 3}, {69, 3}, {70, 4}, {74, 4}, {75, 5},
        {79, 5}, {80, 6}, {84, 6}, {85, 7}, {89, 7}, {90, 8}, {94, 8}, {95, 9}, {99, 9},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.durchschnitt);
        EXPECT_EQ(BewertungsstufeFuer(f.durchschnitt), f.stufe);
    }
}

TEST(Spezialpruefung, sentence_joins_level_texts_and_name_with_their_own_blanks)
{
    struct Fall {
        std::int32_t stufe;
        const char* name;
        const char* satz;
    };
    const Fall faelle[] = {
        {1, "Elfmeterkiller", "Der Spieler ist und wird nie ein Elfmeterkiller."},
        {2, "Spielmacher", "Der Spieler wird wahrscheinlin nie ein Spielmacher."},
        {3, "Kapitän", "Der Spieler muss noch viel lernen um ein Kapitän zu werden."},
        {4, "Torschütze", "Der Spieler könnte in Kürze ein Torschütze werden."},
        {6, "Libero", "Der Spieler ist ein guter Libero."},
        {9, "Freistoss-Spezialist", "Der Spieler ist ein absolut perfekter Freistoss-Spezialist."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.stufe);
        EXPECT_EQ(BewertungsSatz(f.stufe, f.name), f.satz);
    }
}

TEST(Spezialpruefung, ability_is_found_only_by_its_exact_name)
{
    EXPECT_EQ(FaehigkeitNachName("Elfmeterkiller"), 0);
    EXPECT_EQ(FaehigkeitNachName("Kapitän"), 6);
    EXPECT_EQ(FaehigkeitNachName("Dauerläufer"), 7);
    // No case folding, trimming or other umlaut spelling is accepted. A miss is nullopt, since 0
    // is a valid index.
    for (const char* falsch : {"dauerläufer", "DAUERLÄUFER", "Dauerläufer ", " Dauerläufer", "Dauerlaeufer", ""}) {
        SCOPED_TRACE(falsch);
        EXPECT_EQ(FaehigkeitNachName(falsch), std::nullopt);
    }
}

TEST(Spezialpruefung, value_is_read_only_from_the_lists_own_texts)
{
    for (std::int32_t n = 0; n <= 99; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(WertAusEintrag(std::to_string(n)), n);
    }
    // Only the form that std::to_string writes counts, so 07 is refused although it would parse as
    // 7.
    for (const char* falsch : {"07", "00", " 7", "7 ", "+7", "-7", "100", "", "1a", "x1", "$1", "0x1"}) {
        SCOPED_TRACE(falsch);
        EXPECT_EQ(WertAusEintrag(falsch), std::nullopt);
    }
}

TEST(Spezialpruefung, rating_drops_the_remainder_of_the_average)
{
    struct Fall {
        SpezialpruefungEingabe eingabe;
        std::int32_t durchschnitt;
        std::int32_t stufe;
        const char* satz;
    };
    // The average is an integer division of the sum: 70 + 70 + 69 = 209 gives 69 and level 3,
    // where rounding would give 70 and level 4. The first number of each input is the ability, 1
    // being Libero.
    const Fall faelle[] = {
        {{1, 70, 70, 69}, 69, 3, "Der Spieler muss noch viel lernen um ein Libero zu werden."},
        {{1, 70, 70, 70}, 70, 4, "Der Spieler könnte in Kürze ein Libero werden."},
        {{6, 95, 95, 94}, 94, 8, "Der Spieler ist ein fast perfekter Kapitän."},
        {{6, 95, 95, 95}, 95, 9, "Der Spieler ist ein absolut perfekter Kapitän."},
        {{7, 99, 99, 99}, 99, 9, "Der Spieler ist ein absolut perfekter Dauerläufer."},
        {{0, 0, 0, 29}, 9, 1, "Der Spieler ist und wird nie ein Elfmeterkiller."},
        {{2, 0, 0, 30}, 10, 2, "Der Spieler wird wahrscheinlin nie ein Spielmacher."},
        {{4, 0, 99, 0}, 33, 3, "Der Spieler muss noch viel lernen um ein Torschütze zu werden."},
        {{5, 0, 0, 0}, 0, 1, "Der Spieler ist und wird nie ein Flankengott."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.satz);
        const SpezialpruefungErgebnis e = BerechneSpezialpruefung(f.eingabe);
        EXPECT_EQ(e.durchschnitt, f.durchschnitt);
        EXPECT_EQ(e.stufe, f.stufe);
        EXPECT_EQ(e.satz, f.satz);
    }
}

TEST(Spezialpruefung, inputs_outside_the_lists_still_get_a_level_and_a_name)
{
    EXPECT_EQ(BewertungsstufeFuer(-1), 1);
    EXPECT_EQ(BewertungsstufeFuer(-2147483647 - 1), 1);
    EXPECT_EQ(BewertungsstufeFuer(100), 9);

    // The sum of three such values, 6442450941, does not fit into 32 bits, so it cannot be formed
    // in the type of the inputs. Ability 8 gets the name that index 7 has.
    const SpezialpruefungErgebnis gross = BerechneSpezialpruefung({8, 2147483647, 2147483647, 2147483647});
    EXPECT_EQ(gross.durchschnitt, 2147483647);
    EXPECT_EQ(gross.satz, "Der Spieler ist ein absolut perfekter Dauerläufer.");

    // -3 / 3 = -1 still gets the sentence of level 1, and ability -1 gets the name of index 0.
    const SpezialpruefungErgebnis klein = BerechneSpezialpruefung({-1, -3, 0, 0});
    EXPECT_EQ(klein.durchschnitt, -1);
    EXPECT_EQ(klein.satz, "Der Spieler ist und wird nie ein Elfmeterkiller.");
}

}  // namespace
