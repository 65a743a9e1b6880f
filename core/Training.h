#pragma once

#include <array>
#include <cstdint>

// The chance that the next training raises a skill by a point, looked up by
// trainer skill, player age and the player's current skill value, and scaled
// by how much the player plays.

// A skill value, a trainer's as a player's, is 0 to 99.
inline constexpr std::int32_t KleinsterSkillwert = 0;
inline constexpr std::int32_t GroessterSkillwert = 99;

// The trainers the game has: skill 20, 60 or 99.
inline constexpr std::array<std::int32_t, 3> TrainerSkillstufen = {20, 60, 99};

// A player trains from 17 to 32 years of age.
inline constexpr std::int32_t JuengstesTrainingsalter = 17;
inline constexpr std::int32_t AeltestesTrainingsalter = 32;

inline constexpr int TrainingTrainerSkills = GroessterSkillwert + 1;  // index 0..99
inline constexpr int TrainingAlter = 41;                              // index 0..40
inline constexpr int TrainingSkills = GroessterSkillwert + 1;         // index 0..99

// A cell holds a chance in percent (above 0, at most 99) for a player without
// match use, or one of these two markers.
inline constexpr float TrainingNichtsMehr = -1.0f;  // the player has reached the trainer's skill
inline constexpr float TrainingKeineDaten = 0.0f;   // no chance known for this constellation

// [trainer skill][age][skill value]. All zero until FuelleTrainingTabelle
// first runs; nothing else writes it before then.
extern float TrainingTabelle[TrainingTrainerSkills][TrainingAlter][TrainingSkills];

// Writes the fixed base chances. Every run writes the same values, so calling
// it again changes nothing.
void FuelleTrainingTabelle();

enum class Einsatz { Durchgehend, Teilweise, Bankdruecker, Kein };

// Single precision on purpose: the chance is the table value times this float.
// Kein has no factor; it is given as 1 only so that the function is total.
constexpr float Einsatzfaktor(Einsatz einsatz)
{
    switch (einsatz) {
    case Einsatz::Durchgehend: return 1.35f;
    case Einsatz::Teilweise: return 1.25f;
    case Einsatz::Bankdruecker: return 1.1f;
    case Einsatz::Kein: break;
    }
    return 1.0f;
}

struct TrainingEingabe {
    std::int32_t trainerSkill = 0;
    std::int32_t alter = 0;
    std::int32_t skill = 0;
    Einsatz einsatz = Einsatz::Kein;
};

enum class TrainingErgebnisArt { Chance, NichtsMehr, KeineDaten };

struct TrainingErgebnis {
    TrainingErgebnisArt art = TrainingErgebnisArt::KeineDaten;
    float chance = 0.0f;  // percent, above 0 and at most 99; only for Chance
};

// The markers win whatever the match use. A factor scales the table value,
// the product is capped at 99, otherwise rounded once to single precision.
// Indices outside the table count as a constellation without data.
TrainingErgebnis BerechneTraining(const TrainingEingabe& eingabe);
