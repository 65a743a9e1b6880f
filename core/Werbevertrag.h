#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The season income from an advertising contract: eight premiums, each set by
// the league (1 to 3) and the contract (1 to 5), the success premium also by
// the number of teams and the table position reached.
//
// Every table is indexed by the game's own numbers, not by list positions.
// Index 0 exists in every dimension and reads 0: it is what a lookup yields
// while no position or season success has been picked yet. Unfilled entries
// read 0 as well. All amounts are euros.

enum class Saisonerfolg : std::int32_t {
    keiner = 0,  // none picked yet
    meister = 1,
    kvKvcQualy = 2,
    kve = 3,
    kveQualy = 4,
    weitererAufsteiger = 5,
    nichtabstieg = 6,
};

inline constexpr int WerbevertragLigen = 4;          // index 0..3
inline constexpr int WerbevertragVertraege = 6;      // index 0..5
inline constexpr int WerbevertragErfolge = 7;        // index 0..6
inline constexpr int WerbevertragTeamanzahlen = 21;  // index 0..20
inline constexpr int WerbevertragPlaetze = 21;       // index 0..20

// The game's name of each season success, by its code; none has no name.
inline constexpr std::array<std::string_view, WerbevertragErfolge> Saisonerfolgsnamen = {
    "", "Meister", "KV/KVC-Qualy", "KVE", "KVE-Qualy", "weiterer Aufsteiger", "Nichtabstieg"};

// The success of exactly this name: same characters, same case, no trimming.
// No text names none.
std::optional<Saisonerfolg> SaisonerfolgNachName(std::string_view name);

// The successes a league plays for, in the order the window lists them: the
// first league for the international places, every other one for promotion.
inline constexpr std::array<Saisonerfolg, 5> ErfolgeErsteLiga = {Saisonerfolg::meister, Saisonerfolg::kvKvcQualy,
                                                                 Saisonerfolg::kve, Saisonerfolg::kveQualy,
                                                                 Saisonerfolg::nichtabstieg};
inline constexpr std::array<Saisonerfolg, 3> ErfolgeUntereLigen = {
    Saisonerfolg::meister, Saisonerfolg::weitererAufsteiger, Saisonerfolg::nichtabstieg};

constexpr std::span<const Saisonerfolg> SaisonerfolgeDerLiga(std::int32_t liga)
{
    if (liga == 1) return ErfolgeErsteLiga;
    return ErfolgeUntereLigen;
}

template <typename T>
using LigaTabelle = std::array<T, WerbevertragLigen>;
template <typename T>
using VertragTabelle = std::array<std::array<T, WerbevertragVertraege>, WerbevertragLigen>;

// Base amount of the success premium, [league][season success].
inline constexpr std::array<std::array<std::int32_t, WerbevertragErfolge>, WerbevertragLigen> Erfolgsbasis = {{
    //  -  Meister  KV/KVC-Qualy  KVE      KVE-Qualy  w. Aufsteiger  Nichtabstieg
    {0, 0, 0, 0, 0, 0, 0},
    {0, 1800000, 1500000, 1200000, 1000000, 0, 300000},
    {0, 1200000, 0, 0, 0, 1000000, 200000},
    {0, 600000, 0, 0, 0, 500000, 100000},
}};

// The success factor of contracts 2 to 5 is raised down to a threshold
// position that depends on the number of teams; below it every contract pays
// factor 1.0, as contract 1 always does.
inline constexpr std::array<float, 4> ErhoehterErfolgsfaktor = {1.5f, 1.8f, 2.1f, 2.4f};

struct ErfolgsfaktorSchwelle {
    std::int32_t teamanzahl;
    std::array<std::int32_t, 4> bisPlatz;  // contracts 2 to 5
};

inline constexpr std::array<ErfolgsfaktorSchwelle, 3> ErfolgsfaktorSchwellen = {{
    // teams  contract 2  3   4  5
    {10, {8, 6, 4, 2}},
    {18, {15, 11, 7, 3}},
    {20, {16, 12, 8, 4}},
}};

// The team counts a league can have: those the thresholds are given for, in
// their order, which is the order the window lists them.
inline constexpr auto Teamanzahlen = [] {
    std::array<std::int32_t, ErfolgsfaktorSchwellen.size()> anzahlen{};
    for (std::size_t i = 0; i < anzahlen.size(); ++i) anzahlen[i] = ErfolgsfaktorSchwellen[i].teamanzahl;
    return anzahlen;
}();

using ErfolgsfaktorTabelle =
    std::array<std::array<std::array<float, WerbevertragVertraege>, WerbevertragPlaetze>, WerbevertragTeamanzahlen>;

constexpr ErfolgsfaktorTabelle ErzeugeErfolgsfaktor()
{
    ErfolgsfaktorTabelle tabelle{};
    for (const ErfolgsfaktorSchwelle& schwelle : ErfolgsfaktorSchwellen) {
        for (std::int32_t platz = 1; platz <= schwelle.teamanzahl; ++platz) {
            auto& zeile = tabelle[schwelle.teamanzahl][platz];
            zeile[1] = 1.0f;
            for (int vertrag = 2; vertrag <= 5; ++vertrag) {
                zeile[vertrag] = platz <= schwelle.bisPlatz[vertrag - 2] ? ErhoehterErfolgsfaktor[vertrag - 2] : 1.0f;
            }
        }
    }
    return tabelle;
}

// Multiplier of the success premium, [team count][table position][contract].
inline constexpr ErfolgsfaktorTabelle Erfolgsfaktor = ErzeugeErfolgsfaktor();

// The base premium paid is ten times this entry, [league][contract].
inline constexpr VertragTabelle<std::int32_t> Grundpraemiensatz = {{
    {0, 0, 0, 0, 0, 0},
    {0, 510000, 390000, 270000, 120000, 30000},
    {0, 340000, 260000, 180000, 80000, 20000},
    {0, 170000, 130000, 90000, 40000, 10000},
}};

// Per weighted league point, [league][contract].
inline constexpr VertragTabelle<std::int32_t> Punktesatz = {{
    {0, 0, 0, 0, 0, 0},
    {0, 9000, 45000, 63000, 81000, 90000},
    {0, 6000, 30000, 42000, 54000, 60000},
    {0, 3000, 15000, 21000, 27000, 30000},
}};

// Per weighted goal, [league][contract].
inline constexpr VertragTabelle<std::int32_t> Toresatz = {{
    {0, 0, 0, 0, 0, 0},
    {0, 1200, 2400, 3600, 4800, 6000},
    {0, 800, 1600, 2400, 3200, 4000},
    {0, 400, 800, 1200, 1600, 2000},
}};

// Per counted spectator, [league][contract]. League 3 really pays 4.15 and
// 4.85 for contracts 2 and 4, not the 4.125 and 4.875 of an even step.
inline constexpr VertragTabelle<float> Zuschauersatz = {{
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 15.0f, 16.5f, 18.0f, 19.5f, 21.0f},
    {0.0f, 7.5f, 8.25f, 9.0f, 9.75f, 10.5f},
    {0.0f, 3.75f, 4.15f, 4.5f, 4.85f, 5.25f},
}};

// The special premiums by league; entry 0 is what an unexpected title pays.
inline constexpr LigaTabelle<std::int32_t> Fairplaybetrag = {0, 300000, 200000, 100000};
inline constexpr LigaTabelle<std::int32_t> Torschuetzenbetrag = {0, 240000, 160000, 80000};
inline constexpr LigaTabelle<std::int32_t> Vorlagenbetrag = {0, 210000, 140000, 70000};

// By the utilisation choice "75%", "50%", "25%": the top choice counts every
// seat, the others 0.7 and 0.3 of them.
inline constexpr std::array<float, 3> Auslastungsfaktor = {1.0f, 0.7f, 0.3f};

// An away point or goal weighs 1.2 home ones.
inline constexpr float Auswaertsgewicht = 1.2f;

struct WerbevertragEingabe {
    std::int32_t liga = 1;
    std::int32_t teamanzahl = Teamanzahlen.front();
    std::int32_t vertrag = 1;
    std::int32_t tabellenplatz = 0;
    Saisonerfolg saisonerfolg = Saisonerfolg::keiner;
    std::int32_t heimpunkte = 0;
    std::int32_t heimtore = 0;
    std::int32_t auswaertspunkte = 0;
    std::int32_t auswaertstore = 0;
    std::int32_t stadiongroesse = 0;
    std::int32_t auslastung = 0;  // 0 "75%", 1 "50%", 2 "25%"
    bool fairstesTeam = false;
    bool torschuetzenkoenig = false;
    bool vorlagenkoenig = false;
};

struct WerbevertragErgebnis {
    std::int32_t zuschauer = 0;
    float punktwert = 0.0f;  // weighted points
    float torwert = 0.0f;    // weighted goals
    float erfolgspraemie = 0.0f;
    std::int32_t grundpraemie = 0;
    std::int32_t torschuetzenpraemie = 0;
    std::int32_t vorlagenpraemie = 0;
    std::int32_t fairplaypraemie = 0;
    float punktepraemie = 0.0f;
    float torepraemie = 0.0f;
    float auslastungspraemie = 0.0f;
    float gesamt = 0.0f;
};

// Each single-precision result is its exact value rounded once to the nearest
// float (ties to even): products of a 32-bit integer and a float, and the
// eight-term total, are formed exactly rather than in double. The spectators
// are the exact product truncated toward zero. The total takes the
// utilisation premium unrounded. Indices outside the tables read 0, and an
// unknown utilisation choice counts no spectators. Never fails, for any input.
WerbevertragErgebnis BerechneWerbevertrag(const WerbevertragEingabe& eingabe);

// The five contracts side by side, each evaluated with the same entries as
// BerechneWerbevertrag evaluates it alone (the entries' own contract is not
// read). Every contract with the highest total is the best choice.
inline constexpr int WerbevertragAnzahl = 5;

struct WerbevertragVergleich {
    std::array<WerbevertragErgebnis, WerbevertragAnzahl> ergebnisse;  // contract 1 to 5
    std::array<bool, WerbevertragAnzahl> beste{};
};

WerbevertragVergleich VergleicheWerbevertraege(const WerbevertragEingabe& eingabe);

// A comparison's recommendation in whole euros: the best contracts (1 to 5)
// and their total, the runners-up (of the other contracts, those with the
// highest total) and how many whole euros the best total is above theirs.
// Each total is rounded to whole euros, halves up, before it is compared. No
// runner-up when all five are best.
struct WerbevertragEmpfehlung {
    std::vector<int> beste;
    std::int64_t gesamt = 0;
    std::vector<int> zweite;
    std::int64_t vorsprung = 0;
};
WerbevertragEmpfehlung EmpfehleWerbevertrag(const WerbevertragVergleich& vergleich);

// An amount in whole euros, rounded halves up (2.5 -> 3, -2.5 -> -2), in 64
// bits; beyond them it saturates, and NaN gives 0.
std::int64_t GerundeteEuro(float betrag);

// The whole euros of a premium, truncated toward zero. 64 bits, because a
// utilisation premium can exceed the 32-bit range; beyond 64 bits (never
// reached here) it saturates, and NaN gives 0.
std::int64_t GanzeEuro(float betrag);
