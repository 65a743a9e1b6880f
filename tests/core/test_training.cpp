/*
 * Checks the table of training chances, indexed by trainer skill, age and player skill, and the
 * calculation that reads it. A cell is a chance up to 99 or one of the markers TrainingNichtsMehr
 * and TrainingKeineDaten. The table is global and has to be filled before it is read, so the
 * fixture fills it before each test. First the contents are checked by counts, rules and named
 * cells, then how BerechneTraining scales a chance by the match use, caps it at 99 and turns
 * markers and bad indices into result kinds.
 */
#include "core/Training.h"

#include "platform/Umwandlungen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace {

// Both bounds are strict: 0 and -1 are markers, and 99 is the cap, which the tests count and
// compare apart from the falling chances.
bool IstChance(float v)
{
    return v > 0.0f && v < 99.0f;
}

class TrainingTabelleGefuellt : public testing::Test {
protected:
    // Refilling before each test also undoes what another test wrote into the shared table.
    void SetUp() override { FuelleTrainingTabelle(); }
};

// The trainers and ages a manager can pick are exactly the rows with data.
TEST_F(TrainingTabelleGefuellt, census_of_the_filled_rows_and_zeros_everywhere_else)
{
    int neunundneunzig = 0;
    int nichtsMehr = 0;
    int chancen = 0;
    int nullen = 0;
    int andereWerte = 0;
    int ausserhalbNichtNull = 0;
    for (int t = 0; t < TrainingTrainerSkills; ++t) {
        const bool trainerMitDaten =
            std::find(TrainerSkillstufen.begin(), TrainerSkillstufen.end(), t) != TrainerSkillstufen.end();
        for (int a = 0; a < TrainingAlter; ++a) {
            // Cells outside these trainers and ages must be 0 and are not counted as nullen, so
            // the counts by value describe the rows with data alone.
            const bool gezaehlt = trainerMitDaten && a >= JuengstesTrainingsalter && a <= AeltestesTrainingsalter;
            for (int s = 0; s < TrainingSkills; ++s) {
                const float v = TrainingTabelle[t][a][s];
                if (!gezaehlt) {
                    if (v != 0.0f) ++ausserhalbNichtNull;
                    continue;
                }
                if (v == 99.0f)
                    ++neunundneunzig;
                else if (v == TrainingNichtsMehr)
                    ++nichtsMehr;
                else if (v == TrainingKeineDaten)
                    ++nullen;
                else if (IstChance(v))
                    ++chancen;
                else
                    ++andereWerte;
            }
        }
    }
    // The counts add up to 566 + 1800 + 317 + 2117 = 4800 cells, as 3 trainers x 16 ages x 100
    // skills give. The 1800 are 15 ages times the 80 skills from 20 on and the 40 from 60 on. When
    // a table value is changed on purpose, these numbers have to follow.
    EXPECT_EQ(neunundneunzig, 566);
    EXPECT_EQ(nichtsMehr, 1800);
    EXPECT_EQ(chancen, 317);
    EXPECT_EQ(nullen, 2117);
    EXPECT_EQ(andereWerte, 0);
    EXPECT_EQ(ausserhalbNichtNull, 0);
}

// -1 means the player's value has reached the trainer's skill, and nothing else.
TEST_F(TrainingTabelleGefuellt, nothing_more_marks_exactly_the_skills_from_the_trainers_own_on)
{
    for (int t = 0; t < TrainingTrainerSkills; ++t)
        for (int a = 0; a < TrainingAlter; ++a)
            for (int s = 0; s < TrainingSkills; ++s) {
                // Age 17 has no such marker even from the trainer's skill on, and trainer 99 has
                // none at all. ASSERT stops at the first wrong cell, where EXPECT could report
                // thousands.
                const bool erwartet = (t == 20 || t == 60) && a >= 18 && a <= AeltestesTrainingsalter && s >= t;
                ASSERT_EQ(TrainingTabelle[t][a][s] == TrainingNichtsMehr, erwartet)
                    << "trainer " << t << " age " << a << " skill " << s;
            }
}

// Each chance is the float nearest to a number with two decimals: a
// neighbouring float is never closer to it.
TEST_F(TrainingTabelleGefuellt, every_chance_is_the_float_nearest_to_two_decimals)
{
    for (int t : TrainerSkillstufen)
        for (int a = JuengstesTrainingsalter; a <= AeltestesTrainingsalter; ++a)
            for (int s = 0; s < TrainingSkills; ++s) {
                const float v = TrainingTabelle[t][a][s];
                if (!IstChance(v)) continue;
                SCOPED_TRACE("trainer " + std::to_string(t) + " age " + std::to_string(a) + " skill " +
                             std::to_string(s));
                // The value is widened before the arithmetic, which keeps it exact; for 96.43f the
                // nearest decimal is 96.43. The strict comparison with both neighbours fails if a
                // cell is one float off.
                const double dezimal = std::round(static_cast<double>(v) * 100.0) / 100.0;
                const double abstand = std::fabs(static_cast<double>(v) - dezimal);
                EXPECT_LT(abstand, std::fabs(static_cast<double>(std::nextafter(v, 100.0f)) - dezimal));
                EXPECT_LT(abstand, std::fabs(static_cast<double>(std::nextafter(v, 0.0f)) - dezimal));
            }
}

// From skill 0 the row holds 99 up to a threshold, then chances that fall by
// a steady factor; the threshold never rises with age, nor does any chance.
TEST_F(TrainingTabelleGefuellt, chances_fall_within_a_row_and_never_rise_with_age)
{
    for (int t : TrainerSkillstufen) {
        // Starts at the largest possible value so that the first age with chances passes, and
        // starts anew for each trainer. Ages without a positive value are skipped and leave it
        // unchanged.
        int vorigeSchwelle = TrainingSkills;
        for (int a = JuengstesTrainingsalter; a <= AeltestesTrainingsalter; ++a) {
            SCOPED_TRACE("trainer " + std::to_string(t) + " age " + std::to_string(a));
            const float* zeile = TrainingTabelle[t][a];
            bool hatChancen = false;
            for (int s = 0; s < TrainingSkills; ++s) hatChancen = hatChancen || zeile[s] > 0.0f;
            if (!hatChancen) continue;

            int schwelle = 0;
            while (schwelle < TrainingSkills && zeile[schwelle] == 99.0f) ++schwelle;
            // A 99 after the first gap or smaller chance would mean that the row rises again.
            for (int s = schwelle; s < TrainingSkills; ++s) EXPECT_NE(zeile[s], 99.0f) << "skill " << s;
            EXPECT_LE(schwelle, vorigeSchwelle);
            vorigeSchwelle = schwelle;

            for (int s = 1; s < TrainingSkills; ++s) {
                // Rows have gaps of missing cells, such as trainer 99, age 17, skill 51, so a
                // factor is formed only where both neighbours are chances. From 95.04 at skill 49
                // to 74.10 at skill 55 (trainer 99, age 18) it is about 0.959 a step.
                if (!IstChance(zeile[s - 1]) || !IstChance(zeile[s])) continue;
                const double faktor = static_cast<double>(zeile[s]) / static_cast<double>(zeile[s - 1]);
                EXPECT_GE(faktor, 0.955) << "skill " << s;
                EXPECT_LE(faktor, 0.973) << "skill " << s;
            }

            // Each age is compared with all earlier ones, not just the previous, because a gap in
            // the previous row would otherwise hide a rise.
            for (int s = 0; s < TrainingSkills; ++s)
                for (int frueher = JuengstesTrainingsalter; frueher < a; ++frueher) {
                    const float vorher = TrainingTabelle[t][frueher][s];
                    if (vorher > 0.0f && zeile[s] > 0.0f) {
                        EXPECT_LE(zeile[s], vorher) << "skill " << s << " against age " << frueher;
                    }
                }
        }
    }
    EXPECT_EQ(TrainingTabelle[20][32][0], 89.84f) << "the one trainer-20 row without a 99";
}

struct Zelle {
    int trainer;
    int alter;
    int skill;
    float wert;
};

TEST_F(TrainingTabelleGefuellt, named_cells_hold_their_values)
{
    const Zelle zellen[] = {
        {20, 17, 0, 0.0f},    {20, 18, 19, 99.0f},  {20, 18, 20, -1.0f},  {20, 25, 19, 99.0f},  {20, 26, 17, 99.0f},
        {20, 26, 18, 96.43f}, {20, 31, 9, 76.82f},  {20, 31, 19, 58.01f}, {20, 32, 0, 89.84f},  {20, 32, 1, 0.0f},
        {20, 32, 2, 0.0f},    {20, 32, 3, 82.41f},  {20, 32, 6, 0.0f},    {20, 32, 19, 52.45f}, {20, 32, 20, -1.0f},
        {60, 17, 0, 0.0f},    {60, 18, 41, 99.0f},  {60, 18, 42, 98.46f}, {60, 18, 59, 53.98f}, {60, 18, 60, -1.0f},
        {60, 19, 0, 0.0f},    {60, 19, 59, 0.0f},   {60, 19, 60, -1.0f},  {60, 32, 99, -1.0f},  {99, 17, 49, 99.0f},
        {99, 17, 50, 98.97f}, {99, 17, 51, 0.0f},   {99, 17, 53, 87.40f}, {99, 17, 99, 0.0f},   {99, 18, 49, 95.04f},
        {99, 18, 55, 74.10f}, {99, 18, 77, 28.59f}, {99, 18, 78, 0.0f},   {99, 19, 74, 30.09f}, {99, 21, 91, 11.66f},
        {99, 22, 90, 11.21f}, {99, 23, 37, 99.0f},  {99, 23, 38, 96.87f}, {99, 23, 91, 0.0f},   {99, 23, 92, 9.34f},
        {99, 23, 99, 0.0f},   {99, 24, 0, 0.0f},    {99, 32, 50, 0.0f},
    };
    for (const Zelle& z : zellen) {
        SCOPED_TRACE("trainer " + std::to_string(z.trainer) + " age " + std::to_string(z.alter) + " skill " +
                     std::to_string(z.skill));
        EXPECT_EQ(TrainingTabelle[z.trainer][z.alter][z.skill], z.wert);
    }

    // Asking for a value above 0 leaves out both markers. The smallest chance is the value of cell
    // 99/23/92 in the list above.
    float kleinste = 99.0f;
    for (int t : TrainerSkillstufen)
        for (int a = JuengstesTrainingsalter; a <= AeltestesTrainingsalter; ++a)
            for (int s = 0; s < TrainingSkills; ++s)
                if (TrainingTabelle[t][a][s] > 0.0f) kleinste = std::min(kleinste, TrainingTabelle[t][a][s]);
    EXPECT_EQ(kleinste, 9.34f);
}

TEST_F(TrainingTabelleGefuellt, a_second_fill_changes_nothing)
{
    // 410000 floats take about 1.6 MB, so the copy lives on the heap. memcmp compares bits and so
    // also tells -0 from 0, which == would not.
    auto vorher = std::make_unique<float[]>(sizeof TrainingTabelle / sizeof(float));
    std::memcpy(vorher.get(), TrainingTabelle, sizeof TrainingTabelle);
    FuelleTrainingTabelle();
    EXPECT_EQ(std::memcmp(vorher.get(), TrainingTabelle, sizeof TrainingTabelle), 0);
}

class TrainingBerechnung : public TrainingTabelleGefuellt {
protected:
    // The separator is global; without the reset the comma would leak into tests that run later.
    void TearDown() override { FormatSettings.DecimalSeparator = "."; }
    static std::string Text(float chance) { return FloatToStrF(chance, ffFixed, 4, 2); }
};

struct ChancenFall {
    int trainer;
    int alter;
    int skill;
    Einsatz einsatz;
    const char* text;  // as shown under a "," separator
};

TEST_F(TrainingBerechnung, scales_the_table_value_by_the_match_use)
{
    FormatSettings.DecimalSeparator = ",";
    // The rows fit the factors 1.35, 1.25, 1.1 and 1 in the order of the uses: 9.34 x 1.35 =
    // 12.609 shows 12,61, and 9.34 x 1.1 = 10.274 shows 10,27. What exceeds 99 after scaling
    // becomes 99.
    const ChancenFall faelle[] = {
        {99, 18, 49, Einsatz::Durchgehend, "99,00"},  // 95.04 x 1.35 is capped
        {99, 18, 49, Einsatz::Teilweise, "99,00"},
        {99, 18, 49, Einsatz::Bankdruecker, "99,00"},  // 104.544 still above the cap
        {99, 18, 49, Einsatz::Kein, "95,04"},
        {99, 23, 92, Einsatz::Durchgehend, "12,61"},
        {99, 23, 92, Einsatz::Teilweise, "11,68"},
        {99, 23, 92, Einsatz::Bankdruecker, "10,27"},
        {99, 23, 92, Einsatz::Kein, "9,34"},
        {99, 18, 55, Einsatz::Teilweise, "92,63"},  // exactly 92.625, rounded half up
        {20, 31, 9, Einsatz::Teilweise, "96,03"},   // 96.025002 once rounded to a float
        {20, 18, 0, Einsatz::Kein, "99,00"},
        {20, 18, 0, Einsatz::Bankdruecker, "99,00"},
        {60, 18, 59, Einsatz::Bankdruecker, "59,38"},  // 59.378
        {20, 32, 0, Einsatz::Durchgehend, "99,00"},    // 121.284
    };
    for (const ChancenFall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.trainer) + "/" + std::to_string(f.alter) + "/" + std::to_string(f.skill) +
                     " use " + std::to_string(static_cast<int>(f.einsatz)));
        const TrainingErgebnis e = BerechneTraining({f.trainer, f.alter, f.skill, f.einsatz});
        ASSERT_EQ(e.art, TrainingErgebnisArt::Chance);
        EXPECT_GT(e.chance, 0.0f);
        EXPECT_LE(e.chance, 99.0f);
        EXPECT_EQ(Text(e.chance), f.text);
    }

    // 74.10f is 74.09999847; times 1.25 that is 92.62499809, and rounding to float lands on
    // 92.625, so the text can round up to 92,63.
    EXPECT_EQ(BerechneTraining({99, 18, 55, Einsatz::Teilweise}).chance, 92.625f);
    // Left in double precision the product would show one hundredth less.
    EXPECT_EQ(FloatToStrF(static_cast<double>(76.82f) * 1.25, ffFixed, 4, 2), "96,02");

    FormatSettings.DecimalSeparator = ".";
    EXPECT_EQ(Text(BerechneTraining({99, 18, 49, Einsatz::Durchgehend}).chance), "99.00");
}

TEST_F(TrainingBerechnung, markers_win_under_every_match_use)
{
    struct Marke {
        int trainer;
        int alter;
        int skill;
        TrainingErgebnisArt art;
    };
    // The markers are not chances and must not be taken for scaled values: -1 x 1.35 = -1.35 would
    // no longer equal TrainingNichtsMehr.
    const Marke marken[] = {
        {20, 18, 20, TrainingErgebnisArt::NichtsMehr}, {20, 32, 99, TrainingErgebnisArt::NichtsMehr},
        {60, 19, 60, TrainingErgebnisArt::NichtsMehr}, {0, 0, 0, TrainingErgebnisArt::KeineDaten},
        {20, 0, 0, TrainingErgebnisArt::KeineDaten},   {0, 18, 0, TrainingErgebnisArt::KeineDaten},
        {60, 19, 59, TrainingErgebnisArt::KeineDaten}, {99, 17, 99, TrainingErgebnisArt::KeineDaten},
        {99, 24, 0, TrainingErgebnisArt::KeineDaten},  {20, 32, 1, TrainingErgebnisArt::KeineDaten},
        {99, 23, 91, TrainingErgebnisArt::KeineDaten},
    };
    for (const Marke& m : marken)
        for (Einsatz einsatz : {Einsatz::Durchgehend, Einsatz::Teilweise, Einsatz::Bankdruecker, Einsatz::Kein}) {
            SCOPED_TRACE(std::to_string(m.trainer) + "/" + std::to_string(m.alter) + "/" + std::to_string(m.skill) +
                         " use " + std::to_string(static_cast<int>(einsatz)));
            EXPECT_EQ(BerechneTraining({m.trainer, m.alter, m.skill, einsatz}).art, m.art);
        }
}

TEST_F(TrainingBerechnung, indices_outside_the_table_find_no_data)
{
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    // Each row has one index out of range, next to a bound or at an end of the integers. Without a
    // check before the access it would read outside the array or, as with age 41, a cell of
    // another trainer.
    const TrainingEingabe eingaben[] = {
        {-1, 18, 0, Einsatz::Kein},         {100, 18, 0, Einsatz::Kein},  {min, 18, 0, Einsatz::Kein},
        {20, -1, 0, Einsatz::Kein},         {20, 41, 0, Einsatz::Kein},   {20, max, 0, Einsatz::Kein},
        {20, 18, -1, Einsatz::Durchgehend}, {20, 18, 100, Einsatz::Kein}, {99, 23, max, Einsatz::Kein},
    };
    for (const TrainingEingabe& e : eingaben) {
        SCOPED_TRACE(std::to_string(e.trainerSkill) + "/" + std::to_string(e.alter) + "/" + std::to_string(e.skill));
        EXPECT_EQ(BerechneTraining(e).art, TrainingErgebnisArt::KeineDaten);
    }
}

// The first run writes only the rows with data; a later run also clears
// whatever was written anywhere since, so every run leaves the same table.
TEST_F(TrainingTabelleGefuellt, a_later_run_restores_cells_written_in_between)
{
    // The cells written below are the first and the last of the table, both outside the rows with
    // data, and one inside such a row, whose own value has to come back.
    const float mitDaten = TrainingTabelle[20][17][0];
    TrainingTabelle[0][0][0] = 5.0f;
    // A run that clears only cells unequal to 0 would leave this one as it is.
    TrainingTabelle[99][40][99] = -0.0f;
    TrainingTabelle[20][17][0] = 7.0f;
    FuelleTrainingTabelle();
    EXPECT_EQ(TrainingTabelle[0][0][0], TrainingKeineDaten);
    EXPECT_FALSE(std::signbit(TrainingTabelle[99][40][99]));  // -0 equals 0, but is not the marker
    EXPECT_EQ(TrainingTabelle[20][17][0], mitDaten);
}

}  // namespace
