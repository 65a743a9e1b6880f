#include "core/Training.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>

float TrainingTabelle[TrainingTrainerSkills][TrainingAlter][TrainingSkills];

namespace {

// The rows of one trainer skill for one age or a range of ages, written skill
// by skill: lauf(a, b, v) gives skills a to b the value v, zelle(a, v) skill a
// alone, werte(a, b, {...}) the listed values to skills a, a+1, ... b in order.
class Reihe {
public:
    Reihe(int trainer, int alter) : Reihe(trainer, alter, alter) {}
    Reihe(int trainer, int alterVon, int alterBis) : trainer_(trainer), alterVon_(alterVon), alterBis_(alterBis)
    {
        assert(0 <= trainer && trainer < TrainingTrainerSkills);
        assert(0 <= alterVon && alterVon <= alterBis && alterBis < TrainingAlter);
    }

    Reihe& lauf(int von, int bis, float wert)
    {
        assert(0 <= von && von <= bis && bis < TrainingSkills);
        for (int alter = alterVon_; alter <= alterBis_; ++alter)
            for (int skill = von; skill <= bis; ++skill) TrainingTabelle[trainer_][alter][skill] = wert;
        return *this;
    }

    Reihe& zelle(int skill, float wert) { return lauf(skill, skill, wert); }

    template <std::size_t N>
    Reihe& werte(int von, [[maybe_unused]] int bis, const float (&liste)[N])
    {
        assert(0 <= von && bis < TrainingSkills && bis - von + 1 == static_cast<int>(N));
        for (int alter = alterVon_; alter <= alterBis_; ++alter)
            for (std::size_t i = 0; i < N; ++i) TrainingTabelle[trainer_][alter][von + static_cast<int>(i)] = liste[i];
        return *this;
    }

private:
    int trainer_;
    int alterVon_;
    int alterBis_;
};

}  // namespace

// The base chances are fixed data, not a formula. Each is the float nearest to
// its two-decimal value; 99 is the highest chance there is. -1 is
// TrainingNichtsMehr, 0 TrainingKeineDaten.
void FuelleTrainingTabelle()
{
    // Only trainer skills 20, 60 and 99 and ages 17 to 32 have data; every
    // other cell holds TrainingKeineDaten. The table starts out zero, which is
    // that marker, so the first run writes only the rows below: memory never
    // touched takes no room, and the rows are a few pages of the 1.6 MB. A
    // later run first clears whatever was written since.
#if defined(__cpp_lib_bit_cast)  // the page's standard library lacks it
    static_assert(std::bit_cast<std::uint32_t>(TrainingKeineDaten) == 0);
#endif
    static bool geschrieben = false;
    if (geschrieben) {
        for (auto& trainer : TrainingTabelle)
            for (auto& alter : trainer) std::fill(std::begin(alter), std::end(alter), TrainingKeineDaten);
    }
    geschrieben = true;

    // Trainer 20
    Reihe(20, 17).lauf(0, 99, 0);
    Reihe(20, 18, 25).lauf(0, 19, 99).lauf(20, 99, -1);
    Reihe(20, 26).lauf(0, 17, 99).werte(18, 19, {96.43f, 93.78f}).lauf(20, 99, -1);
    Reihe(20, 27).lauf(0, 13, 99).werte(14, 19, {98.26f, 95.54f, 92.91f, 90.35f, 87.86f, 85.45f}).lauf(20, 99, -1);
    Reihe(20, 28)
        .lauf(0, 10, 99)
        .werte(11, 19, {97.28f, 94.58f, 91.95f, 89.40f, 86.93f, 84.53f, 82.20f, 79.94f, 77.74f})
        .lauf(20, 99, -1);
    Reihe(20, 29)
        .lauf(0, 6, 99)
        .werte(7, 19,
               {98.99f, 96.22f, 93.52f, 90.91f, 88.38f, 85.92f, 83.53f, 81.22f, 78.97f, 76.79f, 74.68f, 72.62f, 70.63f})
        .lauf(20, 99, -1);
    Reihe(20, 30)
        .lauf(0, 3, 99)
        .werte(4, 19,
               {97.82f, 95.06f, 92.38f, 89.79f, 87.27f, 84.83f, 82.46f, 80.16f, 77.93f, 75.77f, 73.67f, 71.63f, 69.65f,
                67.73f, 65.87f, 64.06f})
        .lauf(20, 99, -1);
    Reihe(20, 31)
        .zelle(0, 99)
        .werte(1, 19,
               {96.55f, 93.81f, 91.16f, 88.58f, 86.08f, 83.66f, 81.31f, 79.03f, 76.82f, 74.68f, 72.59f, 70.57f, 68.61f,
                66.71f, 64.87f, 63.08f, 61.34f, 59.65f, 58.01f})
        .lauf(20, 99, -1);
    Reihe(20, 32)
        .zelle(0, 89.84f)
        .lauf(1, 2, 0)
        .werte(3, 5, {82.41f, 80.08f, 77.83f})
        .zelle(6, 0)
        .werte(7, 19,
               {73.51f, 71.45f, 69.45f, 67.51f, 65.63f, 63.80f, 62.03f, 60.31f, 58.65f, 57.03f, 55.45f, 53.93f, 52.45f})
        .lauf(20, 99, -1);

    // Trainer 60
    Reihe(60, 17).lauf(0, 99, 0);
    Reihe(60, 18)
        .lauf(0, 41, 99)
        .werte(42, 59,
               {98.46f, 95.06f, 91.77f, 88.60f, 85.54f, 82.58f, 79.72f, 76.95f, 74.28f, 71.71f, 69.21f, 66.81f, 64.48f,
                62.24f, 60.07f, 57.97f, 55.94f, 53.98f})
        .lauf(60, 99, -1);
    Reihe(60, 19, 32).lauf(0, 59, 0).lauf(60, 99, -1);

    // Trainer 99
    Reihe(99, 17).lauf(0, 49, 99).zelle(50, 98.97f).lauf(51, 52, 0).zelle(53, 87.40f).lauf(54, 99, 0);
    Reihe(99, 18)
        .lauf(0, 48, 99)
        .werte(49, 77, {95.04f, 91.21f, 87.52f, 83.97f, 80.55f, 77.26f, 74.10f, 71.06f, 68.13f, 65.32f,
                        62.61f, 60.01f, 57.51f, 55.11f, 52.80f, 50.58f, 48.45f, 46.40f, 44.43f, 42.54f,
                        40.73f, 38.99f, 37.31f, 35.70f, 34.16f, 32.68f, 31.26f, 29.90f, 28.59f})
        .lauf(78, 99, 0);
    Reihe(99, 19)
        .lauf(0, 45, 99)
        .werte(46, 72, {98.92f, 94.97f, 91.16f, 87.49f, 83.96f, 80.57f, 77.30f, 74.15f, 71.13f,
                        68.21f, 65.41f, 62.72f, 60.13f, 57.64f, 55.25f, 52.95f, 50.73f, 48.61f,
                        46.56f, 44.60f, 42.72f, 40.90f, 39.16f, 37.49f, 35.89f, 34.35f, 32.87f})
        .zelle(73, 0)
        .zelle(74, 30.09f)
        .lauf(75, 76, 0)
        .werte(77, 79, {26.32f, 25.16f, 24.05f})
        .lauf(80, 99, 0);
    Reihe(99, 20)
        .lauf(0, 43, 99)
        .werte(44, 75, {98.66f, 94.74f, 90.96f, 87.32f, 83.82f, 80.45f, 77.20f, 74.08f, 71.08f, 68.18f, 65.40f,
                        62.72f, 60.15f, 57.67f, 55.29f, 53.00f, 50.80f, 48.68f, 46.65f, 44.69f, 42.82f, 41.01f,
                        39.28f, 37.61f, 36.01f, 34.48f, 33.00f, 31.58f, 30.22f, 28.92f, 27.66f, 26.46f})
        .lauf(76, 99, 0);
    Reihe(99, 21)
        .lauf(0, 41, 99)
        .werte(42, 78,
               {98.23f, 94.35f, 90.61f, 87.01f, 83.54f, 80.20f, 76.98f, 73.89f, 70.91f, 68.04f, 65.28f, 62.62f, 60.06f,
                57.61f, 55.24f, 52.97f, 50.78f, 48.68f, 46.66f, 44.71f, 42.84f, 41.05f, 39.32f, 37.67f, 36.07f, 34.54f,
                33.07f, 31.66f, 30.31f, 29.01f, 27.76f, 26.56f, 25.41f, 24.30f, 23.24f, 22.22f, 21.25f})
        .lauf(79, 85, 0)
        .zelle(86, 14.74f)
        .lauf(87, 90, 0)
        .zelle(91, 11.66f)
        .lauf(92, 99, 0);
    Reihe(99, 22)
        .lauf(0, 39, 99)
        .werte(40, 76,
               {97.63f, 93.80f, 90.10f, 86.54f, 83.11f, 79.81f, 76.63f, 73.57f, 70.62f, 67.77f, 65.04f, 62.41f, 59.88f,
                57.44f, 55.10f, 52.84f, 50.67f, 48.59f, 46.58f, 44.65f, 42.80f, 41.01f, 39.30f, 37.65f, 36.07f, 34.55f,
                33.09f, 31.69f, 30.34f, 29.04f, 27.80f, 26.61f, 25.46f, 24.36f, 23.31f, 22.29f, 21.32f})
        .zelle(77, 0)
        .zelle(78, 19.49f)
        .lauf(79, 80, 0)
        .zelle(81, 17.02f)
        .lauf(82, 89, 0)
        .zelle(90, 11.21f)
        .lauf(91, 99, 0);
    Reihe(99, 23)
        .lauf(0, 37, 99)
        .werte(38, 76,
               {96.87f, 93.09f, 89.44f, 85.93f, 82.55f, 79.29f, 76.14f, 73.12f, 70.20f, 67.40f, 64.69f, 62.09f, 59.59f,
                57.18f, 54.86f, 52.62f, 50.48f, 48.41f, 46.42f, 44.51f, 42.67f, 40.91f, 39.21f, 37.57f, 36.00f, 34.50f,
                33.05f, 31.65f, 30.31f, 29.03f, 27.79f, 26.61f, 25.47f, 24.38f, 23.33f, 22.32f, 21.35f, 20.42f, 19.53f})
        .lauf(77, 79, 0)
        .zelle(80, 16.31f)
        .zelle(81, 0)
        .zelle(82, 14.89f)
        .lauf(83, 84, 0)
        .zelle(85, 12.98f)
        .lauf(86, 89, 0)
        .zelle(90, 10.27f)
        .zelle(91, 0)
        .zelle(92, 9.34f)
        .lauf(93, 99, 0);
    Reihe(99, 24, 32).lauf(0, 99, 0);
}

TrainingErgebnis BerechneTraining(const TrainingEingabe& eingabe)
{
    TrainingErgebnis ergebnis;
    const bool imBereich = 0 <= eingabe.trainerSkill && eingabe.trainerSkill < TrainingTrainerSkills &&
                           0 <= eingabe.alter && eingabe.alter < TrainingAlter && 0 <= eingabe.skill &&
                           eingabe.skill < TrainingSkills;
    if (!imBereich) {
        ergebnis.art = TrainingErgebnisArt::KeineDaten;
        return ergebnis;
    }

    const float wert = TrainingTabelle[eingabe.trainerSkill][eingabe.alter][eingabe.skill];
    if (wert == TrainingNichtsMehr) {
        ergebnis.art = TrainingErgebnisArt::NichtsMehr;
        return ergebnis;
    }
    if (wert == TrainingKeineDaten) {
        ergebnis.art = TrainingErgebnisArt::KeineDaten;
        return ergebnis;
    }

    ergebnis.art = TrainingErgebnisArt::Chance;
    if (eingabe.einsatz == Einsatz::Kein) {
        ergebnis.chance = wert;
        return ergebnis;
    }
    // Two floats multiply exactly in double; the cap sees the exact product,
    // and only a product below it is rounded, once, to single precision.
    const double produkt = static_cast<double>(wert) * static_cast<double>(Einsatzfaktor(eingabe.einsatz));
    ergebnis.chance = produkt > 99.0 ? 99.0f : static_cast<float>(produkt);
    return ergebnis;
}
