/*
 * Checks the calculation of a contract's premiums, from the entries through spectators, single
 * premiums and total to the displayed texts, and then the comparison of the five contracts and the
 * recommendation drawn from it. Small builder functions make the inputs, and the two league
 * examples are shared by the worked examples and the comparison. The hard cases are chosen where
 * rounding shows: a product or a total has to be the exact result rounded once to float, which
 * plain double arithmetic misses. Expected floats are therefore often written as strings of up to
 * 17 digits.
 */
#include "core/Werbevertrag.h"

#include "platform/Umwandlungen.h"
#include "ui/Praemientexte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The stored single-precision values of the raised factors.
constexpr double f15 = 1.5;
// 1.8, 2.1 and 2.4 have no exact float. The widened values are spelt out because comparing them
// with a double 1.8 would fail, while 1.5 is exact in both types.
constexpr double f18 = 1.7999999523162842;
constexpr double f21 = 2.0999999046325684;
constexpr double f24 = 2.4000000953674316;

// The texts use the global decimal separator, so it is set to a comma for these tests and put back
// afterwards for those that follow.
class WerbevertragMitKomma : public testing::Test {
protected:
    void SetUp() override { FormatSettings.DecimalSeparator = ","; }
    void TearDown() override { FormatSettings.DecimalSeparator = "."; }
};

// Up to 17 significant digits tell every double apart, so a mismatch shows.
std::string Wert(double wert)
{
    // The longest finite result has 24 characters (sign, 17 digits, point, e+308), so 40 are
    // enough. snprintf does not read FormatSettings: the text keeps its point even in the tests
    // that set a comma.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", wert);
    return text;
}

struct Beispiel {
    const char* name;
    WerbevertragEingabe eingabe;
    std::int32_t zuschauer;
    Praemientexte texte;  // as the window shows them, top to bottom
};

WerbevertragEingabe Eingabe(std::int32_t liga, std::int32_t teams, std::int32_t vertrag, std::int32_t platz,
                            Saisonerfolg erfolg)
{
    // Fields not set here keep what WerbevertragEingabe starts with, so a case names only what
    // matters to it.
    WerbevertragEingabe e;
    e.liga = liga;
    e.teamanzahl = teams;
    e.vertrag = vertrag;
    e.tabellenplatz = platz;
    e.saisonerfolg = erfolg;
    return e;
}

// League 1, 10 teams, position 1 "Meister", points, goals, 50000 seats at
// "50%" and all three titles: every premium takes part.
WerbevertragEingabe LigaEinsMitAllem(std::int32_t vertrag)
{
    WerbevertragEingabe voll = Eingabe(1, 10, vertrag, 1, Saisonerfolg::meister);
    voll.heimpunkte = 30;
    voll.heimtore = 40;
    voll.auswaertspunkte = 20;
    voll.auswaertstore = 25;
    voll.stadiongroesse = 50000;
    voll.auslastung = 1;
    voll.fairstesTeam = voll.torschuetzenkoenig = voll.vorlagenkoenig = true;
    return voll;
}

// League 3, 20 teams, position 3 "Meister", 7 away points, 100 seats at "50%".
WerbevertragEingabe LigaDreiAuswaerts(std::int32_t vertrag)
{
    WerbevertragEingabe liga3 = Eingabe(3, 20, vertrag, 3, Saisonerfolg::meister);
    liga3.auswaertspunkte = 7;
    liga3.stadiongroesse = 100;
    liga3.auslastung = 1;
    return liga3;
}

TEST_F(WerbevertragMitKomma, worked_examples_give_the_premiums_and_texts_of_the_game)
{
    const WerbevertragEingabe voll = LigaEinsMitAllem(1);
    const WerbevertragEingabe liga3 = LigaDreiAuswaerts(2);

    // The total is formed from the premiums as stored, not as shown. In the second example
    // 3149999.75 + 1200000 = 4349999.75 lies half-way between two floats, which are 0.5 apart
    // there, and goes to the even one, 4350000. In the last, 2200000 + 126000.0078125 + 286.350006
    // = 2326286.3578 goes to ,25.
    const Beispiel beispiele[] = {
        {"right after start", WerbevertragEingabe{}, 0, {"0", "5100000", "0", "0", "0", "0", "0", "0", "5100000"}},
        // 1500000 x 2.1f is 3149999.857..., whose nearest float is ,75.
        {"18 teams, contract 4, KV/KVC-Qualy",
         Eingabe(1, 18, 4, 1, Saisonerfolg::kvKvcQualy),
         0,
         {"3149999,75", "1200000", "0", "0", "0", "0", "0", "0", "4350000"}},
        // 50000 x 0.7f lies just below 35000.
        {"league 1 with everything",
         voll,
         34999,
         {"1800000", "5100000", "240000", "210000", "300000", "486000", "84000", "524985", "8744985"}},
        // The utilisation premium enters the total as 286.350006103515625.
        {"league 3, away points only",
         liga3,
         69,
         {"900000", "1300000", "0", "0", "0", "126000,0078125", "0", "286", "2326286,25"}},
    };
    for (const Beispiel& b : beispiele) {
        SCOPED_TRACE(b.name);
        const WerbevertragErgebnis e = BerechneWerbevertrag(b.eingabe);
        EXPECT_EQ(e.zuschauer, b.zuschauer);
        EXPECT_EQ(AlsPraemientexte(e), b.texte);
    }
}

struct ZuschauerFall {
    std::int32_t stadion;
    std::int32_t auslastung;
    std::int32_t zuschauer;
};

TEST(Werbevertrag, spectators_are_the_exact_product_truncated_toward_zero)
{
    // Choices 0, 1 and 2 multiply by 1, 0.7f and 0.3f, and the product is cut, not rounded: 10 x
    // 0.7f = 6.9999999 gives 6, while 10 x 0.3f = 3.0000001 gives 3. kMin x 0.3f comes out whole
    // in size: 10066330 x 2^-25 x 2^31 = 644245120.
    const ZuschauerFall faelle[] = {
        {10, 0, 10},
        {10, 1, 6},
        {10, 2, 3},  // 0.7f is a little below 0.7, 0.3f a little above 0.3
        {-10, 0, -10},
        {-10, 1, -6},
        {-10, 2, -3},  // toward zero, not down
        {0, 1, 0},
        {1, 2, 0},
        // 0.7f = 11744051 x 2^-24, and 780140549 x 11744051 = -1 (mod 2^24): the
        // product lies 2^-24 below 546098375, closer than a double can tell above
        // 2^29. A double product counts 546098375 spectators.
        {780140549, 1, 546098374},
        {-780140549, 1, -546098374},
        {kMax, 0, kMax},
        {kMin, 0, kMin},
        {kMax, 1, 1503238527},
        {kMin, 2, -644245120},
        {1000, 3, 0},
        {1000, -1, 0},  // no such choice: nobody is counted
    };
    for (const ZuschauerFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.stadion << " seats, choice " << f.auslastung);
        WerbevertragEingabe eingabe;
        eingabe.stadiongroesse = f.stadion;
        eingabe.auslastung = f.auslastung;
        EXPECT_EQ(BerechneWerbevertrag(eingabe).zuschauer, f.zuschauer);
    }
    // Guards the case itself: the exact product needs 54 bits and a double has 53. If the factor
    // were changed so that both ways agree, the expectation above would prove nothing, and this
    // check reports it.
    const double naiv = 780140549.0 * static_cast<double>(Auslastungsfaktor[1]);
    EXPECT_EQ(static_cast<std::int64_t>(naiv), 546098375) << "the case no longer tells exact from double";
}

struct FaktorZeile {
    std::int32_t teams;
    std::int32_t platz;
    std::array<double, 5> faktor;  // contracts 1 to 5
};

TEST(Werbevertrag, success_factor_is_raised_down_to_each_threshold_and_zero_off_the_table)
{
    const std::array<double, 5> keiner = {0, 0, 0, 0, 0};
    const std::array<double, 5> einfach = {1, 1, 1, 1, 1};
    // With 10 teams, contracts 5, 4, 3 and 2 are raised down to positions 2, 4, 6 and 8; with 18
    // teams down to 3, 7, 11 and 15; with 20 teams down to 4, 8, 12 and 16. From there to the last
    // position the factor is 1. It is 0 at position 0, past the last position and for the team
    // counts 0 and 19.
    const FaktorZeile zeilen[] = {
        {10, 0, keiner},
        {10, 1, {1, f15, f18, f21, f24}},
        {10, 2, {1, f15, f18, f21, f24}},
        {10, 3, {1, f15, f18, f21, 1}},
        {10, 4, {1, f15, f18, f21, 1}},
        {10, 5, {1, f15, f18, 1, 1}},
        {10, 6, {1, f15, f18, 1, 1}},
        {10, 7, {1, f15, 1, 1, 1}},
        {10, 8, {1, f15, 1, 1, 1}},
        {10, 9, einfach},
        {10, 10, einfach},
        {10, 11, keiner},
        {10, 20, keiner},

        {18, 0, keiner},
        {18, 3, {1, f15, f18, f21, f24}},
        {18, 4, {1, f15, f18, f21, 1}},
        {18, 7, {1, f15, f18, f21, 1}},
        {18, 8, {1, f15, f18, 1, 1}},
        {18, 11, {1, f15, f18, 1, 1}},
        {18, 12, {1, f15, 1, 1, 1}},
        {18, 15, {1, f15, 1, 1, 1}},
        {18, 16, einfach},
        {18, 18, einfach},
        {18, 19, keiner},

        {20, 0, keiner},
        {20, 4, {1, f15, f18, f21, f24}},
        {20, 5, {1, f15, f18, f21, 1}},
        {20, 8, {1, f15, f18, f21, 1}},
        {20, 9, {1, f15, f18, 1, 1}},
        {20, 12, {1, f15, f18, 1, 1}},
        {20, 13, {1, f15, 1, 1, 1}},
        {20, 16, {1, f15, 1, 1, 1}},
        {20, 17, einfach},
        {20, 20, einfach},

        {0, 1, keiner},
        {19, 1, keiner},
    };
    for (const FaktorZeile& z : zeilen) {
        SCOPED_TRACE(testing::Message() << z.teams << " teams, position " << z.platz);
        // Contracts count from 1, so column 0 belongs to none of them and must read 0. The array
        // in the row starts at contract 1, hence the index vertrag - 1 below.
        EXPECT_EQ(Erfolgsfaktor[z.teams][z.platz][0], 0.0f);
        for (int vertrag = 1; vertrag <= 5; ++vertrag) {
            SCOPED_TRACE(testing::Message() << "contract " << vertrag);
            EXPECT_EQ(static_cast<double>(Erfolgsfaktor[z.teams][z.platz][vertrag]), z.faktor[vertrag - 1]);
        }
    }
}

struct ErfolgFall {
    const char* name;
    WerbevertragEingabe eingabe;
    const char* erfolgspraemie;
};

TEST(Werbevertrag, success_premium_is_base_amount_times_factor_and_zero_without_either)
{
    // From position 2 to 3 contract 5 drops from 1800000 x 2.4f to 1800000 x 1, and from 8 to 9
    // contract 4 does the same. There 1200000 x 2.1f = 2519999.8856 is nearer to the float 2520000
    // than to 2519999.75. The rows expecting 0 lack a base amount or a factor.
    const ErfolgFall faelle[] = {
        {"league 1, 10 teams, contract 5, position 2", Eingabe(1, 10, 5, 2, Saisonerfolg::meister), "4320000"},
        {"league 1, 10 teams, contract 5, position 3", Eingabe(1, 10, 5, 3, Saisonerfolg::meister), "1800000"},
        {"league 1, 20 teams, contract 4, position 8", Eingabe(1, 20, 4, 8, Saisonerfolg::kve), "2520000"},
        {"league 1, 20 teams, contract 4, position 9", Eingabe(1, 20, 4, 9, Saisonerfolg::kve), "1200000"},
        {"league 2, 18 teams, contract 3", Eingabe(2, 18, 3, 5, Saisonerfolg::weitererAufsteiger), "1800000"},
        // 100000 x 2.4f = 240000.0095..., nearer to the float above 240000.
        {"league 3 Nichtabstieg", Eingabe(3, 18, 5, 3, Saisonerfolg::nichtabstieg), "240000.015625"},
        {"no position picked", Eingabe(1, 18, 5, 0, Saisonerfolg::meister), "0"},
        {"no success picked", Eingabe(1, 18, 5, 1, Saisonerfolg::keiner), "0"},
        {"position left over from 18 teams", Eingabe(1, 10, 2, 15, Saisonerfolg::meister), "0"},
        {"position 21 of 20", Eingabe(1, 20, 2, 21, Saisonerfolg::meister), "0"},
        {"league 1 has no further promotion", Eingabe(1, 10, 1, 1, Saisonerfolg::weitererAufsteiger), "0"},
        {"league 2 has no KV/KVC-Qualy", Eingabe(2, 10, 1, 1, Saisonerfolg::kvKvcQualy), "0"},
        {"league 3 has no KVE", Eingabe(3, 10, 1, 1, Saisonerfolg::kve), "0"},
        {"league 2 has no KVE-Qualy", Eingabe(2, 10, 1, 1, Saisonerfolg::kveQualy), "0"},
        {"unknown success code", Eingabe(1, 10, 1, 1, static_cast<Saisonerfolg>(7)), "0"},
        {"unknown league", Eingabe(4, 10, 1, 1, Saisonerfolg::meister), "0"},
        {"unknown contract", Eingabe(1, 10, -1, 1, Saisonerfolg::meister), "0"},
    };
    for (const ErfolgFall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Wert(BerechneWerbevertrag(f.eingabe).erfolgspraemie), f.erfolgspraemie);
    }
}

// What a manager can pick is what pays: in code order, and no success that
// pays nothing in the league.
TEST(Werbevertrag, each_league_lists_exactly_the_successes_with_a_base_amount)
{
    for (std::int32_t liga = 1; liga < WerbevertragLigen; ++liga) {
        SCOPED_TRACE(testing::Message() << "league " << liga);
        std::vector<Saisonerfolg> zahlende;
        for (int code = 1; code < WerbevertragErfolge; ++code)
            if (Erfolgsbasis[liga][code] != 0) zahlende.push_back(static_cast<Saisonerfolg>(code));
        // Comparing vectors checks the order as well as the members, so a list with the right
        // successes in another order fails too.
        const auto gelistet = SaisonerfolgeDerLiga(liga);
        EXPECT_EQ(std::vector<Saisonerfolg>(gelistet.begin(), gelistet.end()), zahlende);
    }
}

TEST(Werbevertrag, a_success_is_found_by_its_exact_name_only)
{
    // Whole names are compared: KV is not taken as the start of KV/KVC-Qualy, and another case or
    // a trailing blank finds nothing.
    const std::pair<const char*, std::optional<Saisonerfolg>> faelle[] = {
        {"Meister", Saisonerfolg::meister},
        {"KV/KVC-Qualy", Saisonerfolg::kvKvcQualy},
        {"KVE", Saisonerfolg::kve},
        {"KVE-Qualy", Saisonerfolg::kveQualy},
        {"weiterer Aufsteiger", Saisonerfolg::weitererAufsteiger},
        {"Nichtabstieg", Saisonerfolg::nichtabstieg},
        {"", std::nullopt},  // an empty box picks nothing, not "none"
        {"meister", std::nullopt},
        {"Meister ", std::nullopt},
        {"KV", std::nullopt},
    };
    for (const auto& [name, erfolg] : faelle) EXPECT_EQ(SaisonerfolgNachName(name), erfolg) << '"' << name << '"';
}

TEST(Werbevertrag, unknown_league_or_contract_pays_nothing_at_all)
{
    for (const auto& [liga, vertrag] :
         {std::pair{0, 1}, std::pair{4, 1}, std::pair{kMin, 1}, std::pair{1, 0}, std::pair{1, 6}, std::pair{1, kMax}}) {
        SCOPED_TRACE(testing::Message() << "league " << liga << ", contract " << vertrag);
        WerbevertragEingabe eingabe = Eingabe(liga, 10, vertrag, 1, Saisonerfolg::meister);
        eingabe.heimpunkte = eingabe.heimtore = eingabe.stadiongroesse = 1000;
        eingabe.fairstesTeam = eingabe.torschuetzenkoenig = eingabe.vorlagenkoenig = true;
        // Spectators and points are still counted, since they need no amount from the contract:
        // 1000 seats and 1000 home points stay 1000.
        const WerbevertragErgebnis e = BerechneWerbevertrag(eingabe);
        EXPECT_EQ(e.zuschauer, 1000);
        EXPECT_EQ(e.punktwert, 1000.0f);
        EXPECT_EQ(e.erfolgspraemie, 0.0f);
        EXPECT_EQ(e.grundpraemie, 0);
        EXPECT_EQ(e.punktepraemie, 0.0f);
        EXPECT_EQ(e.auslastungspraemie, 0.0f);
        // All three titles are set. For league 1 with an unknown contract their premiums are left
        // open here, and the total only has to be exactly their sum; an unknown league has to
        // bring them to 0 as well.
        if (liga < 1 || liga > 3) {
            EXPECT_EQ(e.fairplaypraemie + e.torschuetzenpraemie + e.vorlagenpraemie, 0);
        }
        EXPECT_EQ(e.gesamt, static_cast<float>(e.fairplaypraemie + e.torschuetzenpraemie + e.vorlagenpraemie));
    }
}

struct ExtremFall {
    const char* name;
    WerbevertragEingabe eingabe;
    std::int32_t zuschauer;
    const char *punktwert, *torwert, *punktepraemie, *torepraemie, *auslastungspraemie, *gesamt;
};

// After the choices come home points, home goals, away points, away goals and stadium size, all of
// one type, so swapped arguments would still compile.
WerbevertragEingabe Extrem(std::int32_t liga, std::int32_t teams, std::int32_t vertrag, std::int32_t platz,
                           Saisonerfolg erfolg, std::int32_t hp, std::int32_t ht, std::int32_t ap, std::int32_t at,
                           std::int32_t s, std::int32_t auslastung, bool titel)
{
    WerbevertragEingabe e = Eingabe(liga, teams, vertrag, platz, erfolg);
    e.heimpunkte = hp;
    e.heimtore = ht;
    e.auswaertspunkte = ap;
    e.auswaertstore = at;
    e.stadiongroesse = s;
    e.auslastung = auslastung;
    e.fairstesTeam = e.torschuetzenkoenig = e.vorlagenkoenig = titel;
    return e;
}

// Expected values worked out with exact rational arithmetic.
TEST(Werbevertrag, both_ends_of_the_integer_range_compute_exactly)
{
    // An away entry counts 1.2f times a home entry. With both at kMax that makes 4724464125.8, and
    // the nearest float, where floats are 512 apart, is 4724464128. In the last row kMin + 1.2f x
    // kMax = 429496830.8 goes to 429496832; an exact 1.2 would give 429496728.4, so the stored
    // factor shows.
    const ExtremFall faelle[] = {
        {"everything at the top, richest contract",
         Extrem(1, 18, 5, 1, Saisonerfolg::kvKvcQualy, kMax, kMax, kMax, kMax, kMax, 0, true), kMax, "4724464128",
         "4724464128", "425201762304000", "28346784153600", "45097156608", "453593643614208"},
        {"everything at the bottom, richest contract",
         Extrem(1, 18, 5, 1, Saisonerfolg::kvKvcQualy, kMin, kMin, kMin, kMin, kMin, 0, true), kMin, "-4724464128",
         "-4724464128", "-425201762304000", "-28346784153600", "-45097156608", "-453593643614208"},
        {"points up, goals and stadium down",
         Extrem(3, 20, 4, 8, Saisonerfolg::meister, kMax, kMin, kMax, kMin, kMin, 2, false), -644245120, "4724464128",
         "-4724464128", "127560528691200", "-7559142440960", "-3124588800", "119998265688064"},
        {"home against away", Extrem(2, 10, 3, 6, Saisonerfolg::nichtabstieg, kMin, kMax, kMax, kMin, kMax, 1, false),
         1503238527, "429496832", "-429496832", "18038866837504", "-1030792413184", "13529146368", "17021605511168"},
    };
    for (const ExtremFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const WerbevertragErgebnis e = BerechneWerbevertrag(f.eingabe);
        EXPECT_EQ(e.zuschauer, f.zuschauer);
        EXPECT_EQ(Wert(e.punktwert), f.punktwert);
        EXPECT_EQ(Wert(e.torwert), f.torwert);
        EXPECT_EQ(Wert(e.punktepraemie), f.punktepraemie);
        EXPECT_EQ(Wert(e.torepraemie), f.torepraemie);
        EXPECT_EQ(Wert(e.auslastungspraemie), f.auslastungspraemie);
        EXPECT_EQ(Wert(e.gesamt), f.gesamt);
    }
}

// Every league, contract and utilisation with each edit at either end of the
// range: under the sanitizers this shows that nothing overflows anywhere.
TEST(Werbevertrag, every_combination_of_extreme_edits_stays_finite_and_in_range)
{
    const std::int32_t enden[] = {kMin, kMax};
    for (std::int32_t liga = 1; liga <= 3; ++liga) {
        for (std::int32_t vertrag = 1; vertrag <= 5; ++vertrag) {
            // Each of the five low bits picks the end for one edit: bits = 5 puts home and away
            // points at kMax and the other three at kMin. That makes 3 x 5 x 32 x 3 = 1440 inputs.
            for (int bits = 0; bits < 32; ++bits) {
                for (std::int32_t auslastung = 0; auslastung < 3; ++auslastung) {
                    const WerbevertragEingabe eingabe = Extrem(
                        liga, 20, vertrag, 1, Saisonerfolg::meister, enden[bits & 1], enden[(bits >> 1) & 1],
                        enden[(bits >> 2) & 1], enden[(bits >> 3) & 1], enden[(bits >> 4) & 1], auslastung, true);
                    const WerbevertragErgebnis e = BerechneWerbevertrag(eingabe);
                    SCOPED_TRACE(testing::Message() << "league " << liga << ", contract " << vertrag << ", edits "
                                                    << bits << ", utilisation " << auslastung);
                    // Widened first, because the absolute value of kMin does not fit into 32 bits.
                    // The utilisation may shrink the number of seats but neither enlarge it nor
                    // turn its sign.
                    EXPECT_LE(std::abs(std::int64_t{e.zuschauer}), std::abs(std::int64_t{eingabe.stadiongroesse}));
                    EXPECT_TRUE(e.zuschauer == 0 || (e.zuschauer < 0) == (eingabe.stadiongroesse < 0));
                    for (const float wert : {e.punktwert, e.torwert, e.punktepraemie, e.torepraemie,
                                             e.auslastungspraemie, e.erfolgspraemie, e.gesamt}) {
                        EXPECT_TRUE(std::isfinite(wert));
                    }
                    // The extreme cases above reach about 4.54e14 in total and 45097156608 for the
                    // utilisation premium; the limits of 5e14 and 2^36 = 68719476736 lie beyond
                    // these amounts.
                    EXPECT_LT(std::abs(static_cast<double>(e.gesamt)), 5e14);
                    EXPECT_LT(std::abs(GanzeEuro(e.auslastungspraemie)), std::int64_t{1} << 36);
                }
            }
        }
    }
}

struct DoubleFall {
    const char* name;
    WerbevertragEingabe eingabe;
    const char* auslastungspraemie;
    const char* gesamt;
    const char* gesamtMitDouble;  // what a double computation gives
};

// Rounded in double, these inputs would come out different.
//
// Utilisation: 4.15f = 8703181 x 2^-21. For 1828192251 spectators the product
// has 54 bits and lies 2^-21 below the midpoint between two floats; a double
// keeps 53 bits, rounds onto that midpoint, and ties-to-even then rounds up.
// (Found by solving z x 8703181 = 2^29 - 1 modulo 2^30 for z in range.)
//
// Total: -6 + 5 x 1.2f is exactly 2^-22, so the goal premium of league 3,
// contract 1 is 400 x 2^-22 = 0.000095... The other seven terms add up to
// 3000003330048, exactly half-way between the floats 3000003198976 and
// 3000003461120 (the stadium size was chosen to land there). The tiny goal
// premium tips the exact sum up; a double of size 3e12 has steps of 2^-11,
// drops it, and the tie goes to the even float below.
TEST(Werbevertrag, products_and_total_are_rounded_once_from_the_exact_value)
{
    // The first case passes its difference on to the total: 7586997760 + 1300000 = 7588297760 goes
    // to 7588297728, while the premium rounded through double is 512 higher and gives 7588298240.
    // It has no points, goals, titles or success, so no other premium takes part.
    const DoubleFall faelle[] = {
        {"utilisation premium", Extrem(3, 20, 2, 0, Saisonerfolg::keiner, 0, 0, 0, 0, 1828192251, 0, false),
         "7586997760", "7588297728", "7588298240"},
        {"total", Extrem(3, 20, 1, 0, Saisonerfolg::keiner, 1000000000, -6, 0, 5, 420480, 0, false), "1576800",
         "3000003461120", "3000003198976"},
    };
    for (const DoubleFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const WerbevertragErgebnis e = BerechneWerbevertrag(f.eingabe);
        EXPECT_EQ(Wert(e.auslastungspraemie), f.auslastungspraemie);
        EXPECT_EQ(Wert(e.gesamt), f.gesamt);

        // Recomputes both steps the plain way: the product is rounded to double and then to float,
        // and the sum is added up in double from left to right. The cast on the first summand
        // matters, since without it the sum would run in float and show a different error.
        const double zuschauersatz = Zuschauersatz[f.eingabe.liga][f.eingabe.vertrag];
        const auto auslastungDouble = static_cast<float>(e.zuschauer * zuschauersatz);
        const double summeDouble = static_cast<double>(e.grundpraemie) + e.erfolgspraemie + e.torschuetzenpraemie +
                                   e.vorlagenpraemie + e.fairplaypraemie + e.punktepraemie + e.torepraemie +
                                   auslastungDouble;
        EXPECT_EQ(Wert(static_cast<float>(summeDouble)), f.gesamtMitDouble)
            << "the case no longer tells exact from double";
    }
}

TEST(Werbevertrag, whole_euros_are_truncated_toward_zero_in_64_bits)
{
    // Casting a float outside the range of int64 is undefined in C++, so such values have to be
    // caught first: beyond either end the result is that end, and NaN becomes 0. -2^63 itself is a
    // float and still converts exactly. -0.75 gives 0, as the fraction is dropped.
    EXPECT_EQ(GanzeEuro(286.350006103515625f), 286);
    EXPECT_EQ(GanzeEuro(-286.35f), -286);
    EXPECT_EQ(GanzeEuro(-0.75f), 0);
    EXPECT_EQ(GanzeEuro(45097156608.0f), 45097156608);
    EXPECT_EQ(GanzeEuro(-9223372036854775808.0f), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(GanzeEuro(1e30f), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(GanzeEuro(-std::numeric_limits<float>::infinity()), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(GanzeEuro(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace

namespace {

// Field by field, so a single premium that differs shows by name.
void ErwarteGleich(const WerbevertragErgebnis& a, const WerbevertragErgebnis& b)
{
    EXPECT_EQ(a.zuschauer, b.zuschauer);
    // Compared as bits, so that 0 and -0 count as different, which == on floats would miss.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.punktwert), std::bit_cast<std::uint32_t>(b.punktwert));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.torwert), std::bit_cast<std::uint32_t>(b.torwert));
    EXPECT_EQ(AlsPraemientexte(a), AlsPraemientexte(b));
    // The text shows this premium cut to whole euros, 286 for 286.350006, so the stored value is
    // compared as well.
    EXPECT_EQ(Wert(a.auslastungspraemie), Wert(b.auslastungspraemie));
    EXPECT_EQ(Wert(a.gesamt), Wert(b.gesamt));
}

TEST_F(WerbevertragMitKomma, the_comparison_is_five_single_evaluations_and_marks_the_highest_totals)
{
    const WerbevertragEingabe voll = LigaEinsMitAllem(3);
    const WerbevertragEingabe liga3 = LigaDreiAuswaerts(2);
    // Negative points, away goals at kMin and a stadium at kMax together give premiums of opposite
    // signs and very different sizes, where a comparison that calculates in its own way would soon
    // differ.
    WerbevertragEingabe negativ = Eingabe(2, 18, 5, 15, Saisonerfolg::weitererAufsteiger);
    negativ.heimpunkte = -40;
    negativ.auswaertstore = kMin;
    negativ.stadiongroesse = kMax;
    negativ.auslastung = 2;

    const struct {
        const char* name;
        WerbevertragEingabe eingabe;
        // Entry i belongs to contract i + 1, and equal highest totals are all marked.
        std::array<bool, WerbevertragAnzahl> beste;
    } faelle[] = {
        {"right after start", WerbevertragEingabe{}, {true, false, false, false, false}},
        // The raised success factors (contract 4 pays 3149999,75) do not make
        // up for the base premium: 6600000 against 6150000, 5400000, 4350000
        // and 3900000.
        {"18 teams, KV/KVC-Qualy", Eingabe(1, 18, 1, 1, Saisonerfolg::kvKvcQualy), {true, false, false, false, false}},
        // 34999 spectators, not 35000; contract 5's factor 2.4 wins.
        {"league 1 with everything", voll, {false, false, false, false, true}},
        // The unrounded utilisation premium in the total: 2326286,25 for
        // contract 2 against 2325458,75 for contract 1.
        {"league 3, away points only", liga3, {false, true, false, false, false}},
        {"negative and extreme entries", negativ, {true, false, false, false, false}},
        // No league: every table reads 0, so every total is 0 and all are best.
        {"no league", Eingabe(0, 10, 1, 1, Saisonerfolg::meister), {true, true, true, true, true}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const WerbevertragVergleich vergleich = VergleicheWerbevertraege(fall.eingabe);
        for (int vertrag = 1; vertrag <= WerbevertragAnzahl; ++vertrag) {
            SCOPED_TRACE("contract " + std::to_string(vertrag));
            // The comparison has to try the five contracts itself, so the contract in the entry
            // must not matter: the shared league 1 example comes in with contract 3 and still
            // finds 5 best. Each result is held against a single evaluation with the contract
            // overwritten.
            WerbevertragEingabe einzeln = fall.eingabe;
            einzeln.vertrag = vertrag;
            ErwarteGleich(vergleich.ergebnisse[static_cast<std::size_t>(vertrag - 1)], BerechneWerbevertrag(einzeln));
        }
        EXPECT_EQ(vergleich.beste, fall.beste);
    }
}

// Five totals as a comparison has them, the highest marked best.
WerbevertragVergleich MitSummen(const std::array<float, WerbevertragAnzahl>& summen)
{
    // Only the totals and the marks are filled, which is what the recommendation is tested on. The
    // mark goes by the unrounded floats, so equal totals are all marked, while one that is lower
    // by a fraction of a euro is not.
    WerbevertragVergleich v;
    const float hoechste = *std::max_element(summen.begin(), summen.end());
    for (std::size_t i = 0; i < summen.size(); ++i) {
        v.ergebnisse[i].gesamt = summen[i];
        v.beste[i] = summen[i] == hoechste;
    }
    return v;
}

TEST(Werbevertrag, the_recommendation_names_the_best_and_how_far_they_lead_in_whole_euros)
{
    // Contracts count from 1. The lead is the difference of the rounded totals: 100.5 and 100.25
    // differ by 0.25 but give 101 - 100 = 1. The best are the marked contracts even when rounding
    // hides their lead: 100.375 and 100.25 both round to 100, yet contract 1 stays alone at the
    // top, with a lead of 0. When all five are best there is no runner-up and the lead is 0 too.
    const struct {
        const char* name;
        std::array<float, WerbevertragAnzahl> summen;
        std::vector<int> beste;
        std::int64_t gesamt;
        std::vector<int> zweite;
        std::int64_t vorsprung;
    } faelle[] = {
        {"one best, one runner-up", {100.0f, 4572400.5f, 4468800.25f, 300.0f, 0.0f}, {2}, 4572401, {3}, 103601},
        {"two best", {5100000, 5100000, 3900000, 1200000, 300000}, {1, 2}, 5100000, {3}, 1200000},
        {"two runners-up", {30, 20, 20, 5, 1}, {1}, 30, {2, 3}, 10},
        {"all five best", {300000, 300000, 300000, 300000, 300000}, {1, 2, 3, 4, 5}, 300000, {}, 0},
        // The runners-up are those with the highest rounded total.
        {"runners-up equal once rounded", {100.25f, 100.5f, 100.0f, 0, 0}, {2}, 101, {1, 3}, 1},
        {"equal once rounded", {100.375f, 100.25f, 0, 0, 0}, {1}, 100, {2}, 0},
        {"negative totals", {-2.5f, -3.5f, -10.0f, -10.0f, -10.0f}, {1}, -2, {2}, 1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const WerbevertragEmpfehlung e = EmpfehleWerbevertrag(MitSummen(fall.summen));
        EXPECT_EQ(e.beste, fall.beste);
        EXPECT_EQ(e.gesamt, fall.gesamt);
        EXPECT_EQ(e.zweite, fall.zweite);
        EXPECT_EQ(e.vorsprung, fall.vorsprung);
    }
}

TEST(Werbevertrag, whole_euros_of_a_total_are_rounded_halves_up)
{
    // Halves go towards plus infinity, so -2.5 gives -2. Adding 0.5 in float and cutting off would
    // go wrong: 0.49999997f + 0.5 rounds to 1, and 16777215 + 0.5 to 16777216. 8388607.5 is the
    // largest float that has a half at all. Values beyond int64 become the end of its range, and
    // NaN becomes 0.
    const std::pair<float, std::int64_t> faelle[] = {
        {2.5f, 3},
        {-2.5f, -2},
        {-0.5f, 0},
        {0.49999997f, 0},
        {4572400.5f, 4572401},
        {8388607.5f, 8388608},
        {16777215.0f, 16777215},
        {45097156608.0f, 45097156608},
        {1e30f, std::numeric_limits<std::int64_t>::max()},
        {-1e30f, std::numeric_limits<std::int64_t>::min()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& [betrag, euro] : faelle) EXPECT_EQ(GerundeteEuro(betrag), euro) << betrag;
}

}  // namespace
