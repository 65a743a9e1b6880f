/*
 * Turns text into 32-bit integers, and integers and doubles into text. A finite, non-zero double
 * is first expanded into its exact decimal digits, then cut to the wanted length by RundeAuf, and
 * last laid out by Festkomma or Wissenschaftlich; zero, infinities and NaN skip the expansion.
 * Rounding has to come before the layout, because a carry can move the decimal point. The float
 * output reads the shared FormatSettings when it runs, while the integer functions ignore it.
 */
#include "platform/Umwandlungen.h"

#include "platform/Ausnahmen.h"

#include <algorithm>
#include <cmath>
#include <vector>

TFormatSettings FormatSettings;

namespace {

[[noreturn]] void KeinInteger(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' ist kein gültiger Integerwert");
}

int HexWert(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The exact decimal expansion of a finite, non-zero |value|:
// |value| = 0.d1 d2 d3 ... x 10^punkt, digits without leading or trailing zeros.
struct Dezimal {
    std::string ziffern;
    int punkt = 0;
};

// Works only for finite, non-zero values: a mantissa of 0 would stay even and never leave the
// halving loop. For 0.5 the mantissa shrinks to 1 with exp2 -1, one multiplication by 5 gives the
// digit 5, and punkt becomes 1 - 1 = 0, meaning 0.5 x 10^0.
Dezimal ExakteDezimalform(double value)
{
    int exp2 = 0;
    const double bruch = std::frexp(std::fabs(value), &exp2);  // bruch in [0.5, 1)
    auto mantisse = static_cast<std::uint64_t>(std::ldexp(bruch, 53));
    exp2 -= 53;
    while (mantisse % 2 == 0) {
        mantisse /= 2;
        ++exp2;
    }

    // Big integer, little-endian base 2^32: mantisse * 2^exp2 (exp2 >= 0) or
    // mantisse * 5^-exp2, whose digits are then shifted by -exp2 places.
    std::vector<std::uint32_t> zahl = {static_cast<std::uint32_t>(mantisse),
                                       static_cast<std::uint32_t>(mantisse >> 32)};
    auto multipliziere = [&zahl](std::uint32_t faktor) {
        std::uint64_t uebertrag = 0;
        for (auto& wort : zahl) {
            const std::uint64_t p = std::uint64_t{wort} * faktor + uebertrag;
            wort = static_cast<std::uint32_t>(p);
            uebertrag = p >> 32;
        }
        if (uebertrag != 0) zahl.push_back(static_cast<std::uint32_t>(uebertrag));
    };
    int verschiebung = 0;
    if (exp2 >= 0) {
        for (int i = 0; i < exp2; ++i) multipliziere(2);
    } else {
        for (int i = 0; i < -exp2; ++i) multipliziere(5);
        verschiebung = -exp2;
    }

    std::string ziffern;  // reversed while dividing by 10^9
    // Long division from the highest word down; each round yields nine digits, lowest first. The
    // last round may pad with zeros, which then stand at the back and are removed before the
    // reversal.
    while (!(zahl.size() == 1 && zahl[0] == 0) && !zahl.empty()) {
        std::uint64_t rest = 0;
        for (auto it = zahl.rbegin(); it != zahl.rend(); ++it) {
            const std::uint64_t teil = (rest << 32) | *it;
            *it = static_cast<std::uint32_t>(teil / 1000000000u);
            rest = teil % 1000000000u;
        }
        while (!zahl.empty() && zahl.back() == 0) zahl.pop_back();
        for (int i = 0; i < 9; ++i) {
            ziffern.push_back(static_cast<char>('0' + rest % 10));
            rest /= 10;
        }
        if (zahl.empty()) break;
    }
    while (!ziffern.empty() && ziffern.back() == '0') ziffern.pop_back();
    std::reverse(ziffern.begin(), ziffern.end());

    Dezimal d;
    // Must be set before the trailing zeros go, since they count as integer places: 1200 still has
    // four digits here, so punkt is 4, and only then is ziffern shortened to 12.
    d.punkt = static_cast<int>(ziffern.size()) - verschiebung;
    while (!ziffern.empty() && ziffern.back() == '0') ziffern.pop_back();
    d.ziffern = std::move(ziffern);
    return d;
}

// Keeps `stellen` leading digits, rounding half up on the exact tail.
// A result of no digits at all means the value rounded to zero.
void RundeAuf(Dezimal& d, int stellen)
{
    if (stellen >= static_cast<int>(d.ziffern.size())) return;
    if (stellen < 0) {
        d.ziffern.clear();
        return;
    }
    // With stellen 0 the first digit alone decides: 0.07 to one decimal has punkt -1 and keeps 0
    // digits, the 7 rounds up, and the carry below makes it 1 with punkt 0, hence 0.1.
    const bool aufrunden = d.ziffern[static_cast<std::size_t>(stellen)] >= '5';
    d.ziffern.resize(static_cast<std::size_t>(stellen));
    if (aufrunden) {
        int i = stellen - 1;
        while (i >= 0 && d.ziffern[static_cast<std::size_t>(i)] == '9') {
            d.ziffern[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.ziffern[static_cast<std::size_t>(i)];
        } else {
            // The kept digits were all 9, or there were none. 9.99 to one decimal goes from 99 to
            // 00 to 100, and punkt from 1 to 2, which reads 10.0.
            d.ziffern.insert(d.ziffern.begin(), '1');
            ++d.punkt;
        }
    }
    while (!d.ziffern.empty() && d.ziffern.back() == '0') d.ziffern.pop_back();
}

std::string Sonderwert(double value)
{
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// d.ddd (trailing zeros dropped when `kuerzen`) "E", the exponent with its sign
// ("+" only when `plus`) and at least `exponentStellen` digits.
std::string Wissenschaftlich(const Dezimal& d, int stellen, bool kuerzen, bool plus, int exponentStellen)
{
    // d needs at least one digit, because the first one is taken unconditionally. FloatToStrF
    // ensures this with a precision of at least 1, as the non-zero leading digit then survives
    // rounding or carries into a 1.
    std::string ziffern = d.ziffern;
    if (!kuerzen && static_cast<int>(ziffern.size()) < stellen) ziffern.resize(static_cast<std::size_t>(stellen), '0');
    std::string text(1, ziffern[0]);
    if (ziffern.size() > 1) text += FormatSettings.DecimalSeparator + ziffern.substr(1);
    const int exponent = d.punkt - 1;
    text += 'E';
    if (exponent < 0)
        text += '-';
    else if (plus)
        text += '+';
    std::string betrag = std::to_string(std::abs(exponent));
    if (static_cast<int>(betrag.size()) < exponentStellen)
        betrag.insert(0, static_cast<std::size_t>(exponentStellen) - betrag.size(), '0');
    return text + betrag;
}

// Fixed notation of d with exactly `nachkomma` decimals (zeros padded).
std::string Festkomma(const Dezimal& d, int nachkomma)
{
    std::string ganz;
    std::string bruch;
    const auto n = static_cast<int>(d.ziffern.size());
    for (int i = 0; i < std::max(d.punkt, 0); ++i) ganz += i < n ? d.ziffern[static_cast<std::size_t>(i)] : '0';
    if (ganz.empty()) ganz.push_back('0');
    for (int i = 0; i < nachkomma; ++i) {
        // Negative while still in the zeros after the point: 0.05 has punkt -1, so the first
        // decimal is 0 and the second is ziffern[0].
        const int stelle = d.punkt + i;
        bruch += (stelle >= 0 && stelle < n) ? d.ziffern[static_cast<std::size_t>(stelle)] : '0';
    }
    if (nachkomma > 0) {
        ganz.append(FormatSettings.DecimalSeparator);
        ganz.append(bruch);
    }
    return ganz;
}

}  // namespace

std::int32_t StrToInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string_view rest = text.substr(i);
    if (rest.empty()) KeinInteger(text);

    std::size_t hexStart = 0;
    // A sign is not skipped first, so -$1 reaches the decimal branch and fails there on the $.
    if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')
        hexStart = 1;
    else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        hexStart = 2;

    if (hexStart > 0) {
        std::string_view ziffern = rest.substr(hexStart);
        if (ziffern.empty()) KeinInteger(text);
        std::uint32_t wert = 0;
        int signifikant = 0;
        for (char c : ziffern) {
            const int h = HexWert(c);
            if (h < 0) KeinInteger(text);
            // Leading zeros do not count, so $00000000FF is 255, while a ninth significant digit
            // throws before the shift could push bits out.
            if (signifikant > 0 || h != 0) ++signifikant;
            if (signifikant > 8) KeinInteger(text);
            wert = (wert << 4) | static_cast<std::uint32_t>(h);
        }
        return static_cast<std::int32_t>(wert);
    }

    bool negativ = false;
    if (rest[0] == '+' || rest[0] == '-') {
        negativ = rest[0] == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty()) KeinInteger(text);
    const std::uint64_t grenze = negativ ? 2147483648u : 2147483647u;
    std::uint64_t betrag = 0;
    for (char c : rest) {
        if (c < '0' || c > '9') KeinInteger(text);
        betrag = betrag * 10 + static_cast<std::uint64_t>(c - '0');
        // Checked after every digit, so betrag stays far below the 64-bit limit however long the
        // text is.
        if (betrag > grenze) KeinInteger(text);
    }
    return negativ ? static_cast<std::int32_t>(-static_cast<std::int64_t>(betrag)) : static_cast<std::int32_t>(betrag);
}

std::string IntToStr(std::int32_t value)
{
    return std::to_string(value);
}

std::string IntToStr(std::int64_t value)
{
    return std::to_string(value);
}

std::string MitTausenderpunkten(std::int64_t value)
{
    const std::string ziffern = IntToStr(value);
    const std::size_t erste = value < 0 ? 1 : 0;
    std::string text = ziffern.substr(0, erste);
    for (std::size_t i = erste; i < ziffern.size(); ++i) {
        // A dot goes in where the count of digits left is a multiple of three; the test against
        // erste keeps -123 from becoming -.123.
        if (i > erste && (ziffern.size() - i) % 3 == 0) text += '.';
        text += ziffern[i];
    }
    return text;
}

std::string FloatToStr(double value)
{
    return FloatToStrF(value, ffGeneral, 15, 0);
}

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits)
{
    if (!std::isfinite(value)) return Sonderwert(value);
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 18);
    const std::string vorzeichen = std::signbit(value) ? "-" : "";

    // Catches -0.0 as well, which therefore prints without a sign, and keeps zero out of
    // ExakteDezimalform.
    if (value == 0) {
        if (format == ffFixed) return Festkomma({}, digits);
        if (format == ffExponent) return Wissenschaftlich({"0", 1}, precision, false, true, digits);
        return "0";
    }

    Dezimal d = ExakteDezimalform(value);
    switch (format) {
    case ffGeneral:
        RundeAuf(d, precision);
        // punkt is tested after rounding, so a carry counts. 0.00001 has punkt -4 and stays fixed,
        // 0.000009 has -5 and becomes 9E-6.
        if (d.punkt > precision || d.punkt < -4) return vorzeichen + Wissenschaftlich(d, precision, true, false, 0);
        return vorzeichen + Festkomma(d, std::max(static_cast<int>(d.ziffern.size()) - d.punkt, 0));
    case ffExponent: RundeAuf(d, precision); return vorzeichen + Wissenschaftlich(d, precision, false, true, digits);
    case ffFixed:
        if (d.punkt > precision) {
            RundeAuf(d, precision);
            return vorzeichen + Wissenschaftlich(d, precision, false, true, 0);
        }
        // The smaller limit wins: 1234.5678 with precision 6 and 4 digits keeps six digits and
        // prints 1234.5700.
        RundeAuf(d, std::min(precision, d.punkt + digits));
        // Rounded away to nothing, so -0.004 with two digits gives 0.00 and no minus.
        if (d.ziffern.empty()) return Festkomma(d, digits);
        return vorzeichen + Festkomma(d, digits);
    }
    return {};
}
