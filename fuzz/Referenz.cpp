#include "Referenz.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

bool IstHexziffer(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view OhneFuehrendeNullen(std::string_view s)
{
    while (!s.empty() && s.front() == '0') s.remove_prefix(1);
    return s;
}

// Keeps the integer `ziffern` free of leading zeros and the whole number free
// of trailing zeros; zero is the empty digit string.
void Normiere(Dezimalzahl& z)
{
    const auto erste = z.ziffern.find_first_not_of('0');
    if (erste == std::string::npos) {
        z = {};
        return;
    }
    z.ziffern.erase(0, erste);
    while (z.ziffern.back() == '0') {
        z.ziffern.pop_back();
        ++z.exponent;
    }
}

// Power of ten of the leading digit of a non-zero number.
int Hoechste(const Dezimalzahl& z)
{
    return z.exponent + static_cast<int>(z.ziffern.size()) - 1;
}

// Multiplies the digit string by 2^k, k <= 56.
void MalZweiHoch(std::string& ziffern, int k)
{
    std::uint64_t uebertrag = 0;
    for (auto it = ziffern.rbegin(); it != ziffern.rend(); ++it) {
        const std::uint64_t wert = (std::uint64_t(*it - '0') << k) + uebertrag;
        *it = static_cast<char>('0' + wert % 10);
        uebertrag = wert / 10;
    }
    std::string vorne;
    while (uebertrag > 0) {
        vorne.push_back(static_cast<char>('0' + uebertrag % 10));
        uebertrag /= 10;
    }
    std::reverse(vorne.begin(), vorne.end());
    ziffern.insert(0, vorne);
}

// Divides z by 2^k, k <= 56, by long division; the quotient is exact because
// every new decimal place brings a factor of 2.
void DurchZweiHoch(Dezimalzahl& z, int k)
{
    const std::uint64_t maske = (std::uint64_t{1} << k) - 1;
    std::string quotient;
    std::uint64_t rest = 0;
    for (char c : z.ziffern) {
        rest = rest * 10 + std::uint64_t(c - '0');
        quotient.push_back(static_cast<char>('0' + (rest >> k)));
        rest &= maske;
    }
    while (rest != 0) {
        rest *= 10;
        quotient.push_back(static_cast<char>('0' + (rest >> k)));
        rest &= maske;
        --z.exponent;
    }
    z.ziffern = std::move(quotient);
}

// z rounded half up (away from zero) to a multiple of 10^stelle: add half a
// unit of that place, then cut off everything below it.
Dezimalzahl RundeHalbAuf(Dezimalzahl z, int stelle)
{
    if (z.ziffern.empty() || z.exponent >= stelle) return z;
    const int weg = stelle - z.exponent;  // digits to cut off
    if (static_cast<int>(z.ziffern.size()) <= weg)
        z.ziffern.insert(0, static_cast<std::size_t>(weg + 1) - z.ziffern.size(), '0');
    int i = static_cast<int>(z.ziffern.size()) - weg;  // the place 10^(stelle-1)
    int summand = 5;
    while (summand > 0 && i >= 0) {
        const int wert = z.ziffern[static_cast<std::size_t>(i)] - '0' + summand;
        z.ziffern[static_cast<std::size_t>(i)] = static_cast<char>('0' + wert % 10);
        summand = wert / 10;
        --i;
    }
    if (summand > 0) z.ziffern.insert(z.ziffern.begin(), static_cast<char>('0' + summand));
    z.ziffern.resize(z.ziffern.size() - static_cast<std::size_t>(weg));
    z.exponent = stelle;
    Normiere(z);
    return z;
}

// r written with `nachkomma` decimals, r a multiple of 10^-nachkomma: the
// digits of the whole number r * 10^nachkomma, zeros in front up to one digit
// before the separator, and the separator set `nachkomma` places from the
// right.
std::string MitNachkomma(const Dezimalzahl& r, int nachkomma, const std::string& trenner)
{
    std::string anzahl = "0";
    if (!r.ziffern.empty()) anzahl = r.ziffern + std::string(static_cast<std::size_t>(r.exponent + nachkomma), '0');
    const auto n = static_cast<std::size_t>(nachkomma);
    if (anzahl.size() <= n) anzahl.insert(0, n + 1 - anzahl.size(), '0');
    if (n > 0) anzahl.insert(anzahl.size() - n, trenner);
    return anzahl;
}

// The exponent as printf writes a signed integer: "%+0*d" counts the sign in
// the width, so the width is the digits wanted plus one for a sign.
std::string Exponententext(int exponent, bool plus, int mindestens)
{
    const int breite = mindestens + (plus || exponent < 0 ? 1 : 0);
    const char* const format = plus ? "%+0*d" : "%0*d";
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, breite, exponent)), '\0');
    std::snprintf(text.data(), text.size() + 1, format, breite, exponent);
    return text;
}

// The first significant digit, the separator and the others if there are
// any, "E", the exponent.
std::string MitExponent(const std::string& signifikant, int exponent, bool plus, int mindestens,
                        const std::string& trenner)
{
    const std::string weitere = signifikant.substr(1);
    return signifikant.front() + (weitere.empty() ? "" : trenner + weitere) + "E" +
           Exponententext(exponent, plus, mindestens);
}

// The significant digits of r, zeros appended up to `anzahl`.
std::string Aufgefuellt(const Dezimalzahl& r, int anzahl)
{
    std::string ziffern = r.ziffern;
    ziffern.resize(std::max(ziffern.size(), static_cast<std::size_t>(anzahl)), '0');
    return ziffern;
}

}  // namespace

std::optional<std::int32_t> ReferenzStrToInt(std::string_view text)
{
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    std::string_view zahl = text.substr(start);

    std::size_t praefix = 0;
    if (zahl.starts_with("0x") || zahl.starts_with("0X"))
        praefix = 2;
    else if (zahl.starts_with('$') || zahl.starts_with('x') || zahl.starts_with('X'))
        praefix = 1;
    if (praefix > 0) {
        const std::string_view ziffern = zahl.substr(praefix);
        if (ziffern.empty() || !std::all_of(ziffern.begin(), ziffern.end(), IstHexziffer)) return std::nullopt;
        const std::string_view signifikant = OhneFuehrendeNullen(ziffern);
        if (signifikant.size() > 8) return std::nullopt;
        std::uint32_t muster = 0;
        for (char c : signifikant) {
            const char klein = static_cast<char>(c | 0x20);
            muster = muster * 16 + static_cast<std::uint32_t>(IstZiffer(c) ? c - '0' : klein - 'a' + 10);
        }
        return static_cast<std::int32_t>(muster);
    }

    bool negativ = false;
    if (zahl.starts_with('+') || zahl.starts_with('-')) {
        negativ = zahl.front() == '-';
        zahl.remove_prefix(1);
    }
    if (zahl.empty() || !std::all_of(zahl.begin(), zahl.end(), IstZiffer)) return std::nullopt;
    // Range test on the digit strings themselves, whatever their length.
    const std::string_view betrag = OhneFuehrendeNullen(zahl);
    const std::string_view grenze = negativ ? "2147483648" : "2147483647";
    if (betrag.size() > grenze.size() || (betrag.size() == grenze.size() && betrag > grenze)) return std::nullopt;
    std::int64_t wert = 0;
    for (char c : betrag) wert = wert * 10 + (c - '0');
    return static_cast<std::int32_t>(negativ ? -wert : wert);
}

Dezimalzahl ExakterBetrag(double value)
{
    // value = m * 2^e straight from the bit fields.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int feld = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int e = -1074;
    if (feld != 0) {
        m |= std::uint64_t{1} << 52;
        e = feld - 1075;
    }
    Dezimalzahl z{std::to_string(m), 0};
    for (; e > 0; e -= std::min(e, 56)) MalZweiHoch(z.ziffern, std::min(e, 56));
    for (; e < 0; e += std::min(-e, 56)) DurchZweiHoch(z, std::min(-e, 56));
    Normiere(z);
    return z;
}

std::string ReferenzFloatToStrF(double value, TFloatFormat format, int precision, int digits,
                                const std::string& trenner)
{
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    const Dezimalzahl z = ExakterBetrag(value);
    const std::string vorzeichen = std::signbit(value) ? "-" : "";

    if (format == ffGeneral) {
        if (z.ziffern.empty()) return "0";
        const Dezimalzahl r = RundeHalbAuf(z, Hoechste(z) + 1 - precision);
        const int e = Hoechste(r);
        // Plain notation from 0.00001 up to `precision` integer digits.
        if (e >= precision || e < -5) return vorzeichen + MitExponent(r.ziffern, e, false, 0, trenner);
        return vorzeichen + MitNachkomma(r, std::max(0, -r.exponent), trenner);
    }

    if (format == ffExponent) {
        if (z.ziffern.empty())
            return MitExponent(std::string(static_cast<std::size_t>(precision), '0'), 0, true, digits, trenner);
        const Dezimalzahl r = RundeHalbAuf(z, Hoechste(z) + 1 - precision);
        return vorzeichen + MitExponent(Aufgefuellt(r, precision), Hoechste(r), true, digits, trenner);
    }

    // ffFixed: more integer digits than `precision` switches to d.dddE+x.
    if (!z.ziffern.empty() && Hoechste(z) >= precision) {
        const Dezimalzahl r = RundeHalbAuf(z, Hoechste(z) + 1 - precision);
        return vorzeichen + MitExponent(Aufgefuellt(r, precision), Hoechste(r), true, 0, trenner);
    }
    const int stelle = z.ziffern.empty() ? -digits : std::max(-digits, Hoechste(z) + 1 - precision);
    const Dezimalzahl r = RundeHalbAuf(z, stelle);
    return (r.ziffern.empty() ? "" : vorzeichen) + MitNachkomma(r, digits, trenner);
}
