#include "core/Werbevertrag.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

// A double is not exact here: a 32-bit integer times a float needs up to 55
// bits, and the eight-term total can reach from about 2^49 down to 2^-22. So
// every value is held as a fixed-point number with 64 fraction bits in 128
// bits. Each float met here is 0 or between 2^-22 (a weighted value
// h + a x 1.2 is a multiple of that) and 2^50 in size, so every term and the
// sum stay exact and below 2^118.
__extension__ typedef __int128 Festkomma;
__extension__ typedef unsigned __int128 FestkommaBetrag;
constexpr int Bruchbits = 64;

// value = mantisse x 2^exponent with |mantisse| < 2^24: exact for any float.
struct Zerlegung {
    std::int64_t mantisse;
    int exponent;
};

Zerlegung Zerlege(float wert)
{
    int exponent = 0;
    const float bruch = std::frexp(wert, &exponent);  // |bruch| in [0.5, 1), or 0
    return {static_cast<std::int64_t>(std::ldexp(bruch, 24)), exponent - 24};
}

// With the sizes above, exponent + 64 lies between 19 and 90.
Festkomma MalZweierpotenz(std::int64_t wert, int exponent)
{
    return static_cast<Festkomma>(wert) * (Festkomma{1} << (exponent + Bruchbits));
}

Festkomma Exakt(std::int32_t wert)
{
    return MalZweierpotenz(wert, 0);
}

Festkomma Exakt(float wert)
{
    const Zerlegung z = Zerlege(wert);
    return MalZweierpotenz(z.mantisse, z.exponent);
}

// |faktor| x |mantisse| < 2^31 x 2^24 fits 64 bits.
Festkomma ExaktesProdukt(std::int32_t faktor, float wert)
{
    const Zerlegung z = Zerlege(wert);
    return MalZweierpotenz(std::int64_t{faktor} * z.mantisse, z.exponent);
}

int Bitlaenge(FestkommaBetrag wert)
{
    const auto hoch = static_cast<std::uint64_t>(wert >> 64);
    if (hoch != 0) return 64 + std::bit_width(hoch);
    return std::bit_width(static_cast<std::uint64_t>(wert));
}

// The float nearest to the exact value, ties to even.
float Gerundet(Festkomma wert)
{
    if (wert == 0) return 0.0f;
    const bool negativ = wert < 0;
    FestkommaBetrag betrag = negativ ? -static_cast<FestkommaBetrag>(wert) : static_cast<FestkommaBetrag>(wert);
    int exponent = -Bruchbits;
    const int ueberzaehlig = Bitlaenge(betrag) - 24;
    if (ueberzaehlig > 0) {
        const FestkommaBetrag rest = betrag & ((FestkommaBetrag{1} << ueberzaehlig) - 1);
        const FestkommaBetrag haelfte = FestkommaBetrag{1} << (ueberzaehlig - 1);
        betrag >>= ueberzaehlig;
        exponent += ueberzaehlig;
        if (rest > haelfte || (rest == haelfte && (betrag & 1) != 0)) ++betrag;
    }
    // betrag <= 2^24 is exact as a float, and scaling by a power of two is
    // exact in the range of this calculation.
    const float ergebnis = std::ldexp(static_cast<float>(static_cast<std::uint32_t>(betrag)), exponent);
    return negativ ? -ergebnis : ergebnis;
}

// C++ integer division truncates toward zero.
std::int64_t Abgeschnitten(Festkomma wert)
{
    return static_cast<std::int64_t>(wert / (Festkomma{1} << Bruchbits));
}

// An index outside a table reads entry 0, which is 0 in every table.
std::size_t Index(std::int32_t wert, std::size_t groesse)
{
    return wert >= 0 && static_cast<std::size_t>(wert) < groesse ? static_cast<std::size_t>(wert) : 0;
}

}  // namespace

std::optional<Saisonerfolg> SaisonerfolgNachName(std::string_view name)
{
    for (std::size_t code = 1; code < Saisonerfolgsnamen.size(); ++code) {
        if (Saisonerfolgsnamen[code] == name) return static_cast<Saisonerfolg>(code);
    }
    return std::nullopt;
}

WerbevertragErgebnis BerechneWerbevertrag(const WerbevertragEingabe& eingabe)
{
    const std::size_t liga = Index(eingabe.liga, WerbevertragLigen);
    const std::size_t vertrag = Index(eingabe.vertrag, WerbevertragVertraege);
    const std::size_t erfolg = Index(static_cast<std::int32_t>(eingabe.saisonerfolg), WerbevertragErfolge);
    const std::size_t teams = Index(eingabe.teamanzahl, WerbevertragTeamanzahlen);
    const std::size_t platz = Index(eingabe.tabellenplatz, WerbevertragPlaetze);

    WerbevertragErgebnis e;

    const bool auslastungBekannt =
        eingabe.auslastung >= 0 && static_cast<std::size_t>(eingabe.auslastung) < Auslastungsfaktor.size();
    const float auslastung = auslastungBekannt ? Auslastungsfaktor[static_cast<std::size_t>(eingabe.auslastung)] : 0.0f;
    // A factor of at most 1 keeps the count within the stadium's own range.
    e.zuschauer = static_cast<std::int32_t>(Abgeschnitten(ExaktesProdukt(eingabe.stadiongroesse, auslastung)));

    e.fairplaypraemie = Fairplaybetrag[eingabe.fairstesTeam ? liga : 0];
    e.torschuetzenpraemie = Torschuetzenbetrag[eingabe.torschuetzenkoenig ? liga : 0];
    e.vorlagenpraemie = Vorlagenbetrag[eingabe.vorlagenkoenig ? liga : 0];

    e.erfolgspraemie = Gerundet(ExaktesProdukt(Erfolgsbasis[liga][erfolg], Erfolgsfaktor[teams][platz][vertrag]));
    e.grundpraemie = Grundpraemiensatz[liga][vertrag] * 10;

    e.punktwert = Gerundet(Exakt(eingabe.heimpunkte) + ExaktesProdukt(eingabe.auswaertspunkte, Auswaertsgewicht));
    e.punktepraemie = Gerundet(ExaktesProdukt(Punktesatz[liga][vertrag], e.punktwert));

    e.torwert = Gerundet(Exakt(eingabe.heimtore) + ExaktesProdukt(eingabe.auswaertstore, Auswaertsgewicht));
    e.torepraemie = Gerundet(ExaktesProdukt(Toresatz[liga][vertrag], e.torwert));

    e.auslastungspraemie = Gerundet(ExaktesProdukt(e.zuschauer, Zuschauersatz[liga][vertrag]));

    e.gesamt = Gerundet(Exakt(e.grundpraemie) + Exakt(e.erfolgspraemie) + Exakt(e.torschuetzenpraemie) +
                        Exakt(e.vorlagenpraemie) + Exakt(e.fairplaypraemie) + Exakt(e.punktepraemie) +
                        Exakt(e.torepraemie) + Exakt(e.auslastungspraemie));
    return e;
}

WerbevertragVergleich VergleicheWerbevertraege(const WerbevertragEingabe& eingabe)
{
    WerbevertragVergleich vergleich;
    WerbevertragEingabe einzeln = eingabe;
    for (int i = 0; i < WerbevertragAnzahl; ++i) {
        einzeln.vertrag = i + 1;
        vergleich.ergebnisse[static_cast<std::size_t>(i)] = BerechneWerbevertrag(einzeln);
    }
    // The totals are finite: the largest inputs stay far below float's range.
    float bestes = vergleich.ergebnisse[0].gesamt;
    for (const WerbevertragErgebnis& e : vergleich.ergebnisse) bestes = std::max(bestes, e.gesamt);
    for (std::size_t i = 0; i < vergleich.beste.size(); ++i)
        vergleich.beste[i] = vergleich.ergebnisse[i].gesamt == bestes;
    return vergleich;
}

WerbevertragEmpfehlung EmpfehleWerbevertrag(const WerbevertragVergleich& vergleich)
{
    WerbevertragEmpfehlung empfehlung;
    std::int64_t zweites = std::numeric_limits<std::int64_t>::min();
    for (int i = 0; i < WerbevertragAnzahl; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::int64_t gesamt = GerundeteEuro(vergleich.ergebnisse[k].gesamt);
        if (vergleich.beste[k]) {
            empfehlung.beste.push_back(i + 1);
            empfehlung.gesamt = gesamt;
        } else if (gesamt > zweites) {
            zweites = gesamt;
            empfehlung.zweite = {i + 1};
        } else if (gesamt == zweites) {
            empfehlung.zweite.push_back(i + 1);
        }
    }
    // Rounded, a runner-up's total never passes the best one's.
    if (!empfehlung.zweite.empty()) empfehlung.vorsprung = empfehlung.gesamt - zweites;
    return empfehlung;
}

std::int64_t GerundeteEuro(float betrag)
{
    if (std::isnan(betrag)) return 0;
    // A float is exact as a double, and so is adding a half below 2^53;
    // from 2^23 on every float is a whole number already.
    const double wert = static_cast<double>(betrag);
    return GanzeEuro(static_cast<float>(std::abs(wert) >= 8388608.0 ? wert : std::floor(wert + 0.5)));
}

std::int64_t GanzeEuro(float betrag)
{
    if (std::isnan(betrag)) return 0;
    // 2^63 is a float; every float below it in magnitude converts without overflow.
    constexpr float grenze = 9223372036854775808.0f;
    if (betrag >= grenze) return std::numeric_limits<std::int64_t>::max();
    if (betrag <= -grenze) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(betrag);
}
