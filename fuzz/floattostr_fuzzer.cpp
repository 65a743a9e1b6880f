// FloatToStr and FloatToStrF against the reference made from the exact
// decimal expansion of the value.
//
// Input: 8 bytes for the value, then a byte each for the kind of value, the
// call and separator, the precision and the digits (missing bytes count as 0).
// Kinds: 0 the 8 bytes as a double; 1 a 32-bit integer over a power of ten
// (decimal texts near the halfway points); 2 a 32-bit integer times a power of
// two (exact halfway points); 3 the first 4 bytes as a float, widened, as the
// windows pass their single-precision results.

#include "Referenz.h"

#include "platform/Umwandlungen.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

double Wert(const std::uint8_t* b, int art)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, b, 8);
    const auto ganz = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    const int hoch = static_cast<int>(b[4] % 64);
    switch (art) {
    case 1: return ganz / std::pow(10.0, hoch % 24);
    case 2: return std::ldexp(static_cast<double>(ganz), 20 - hoch);
    case 3: return static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    default: return std::bit_cast<double>(bits);
    }
}

const char* Name(TFloatFormat f)
{
    return f == ffGeneral ? "ffGeneral" : f == ffExponent ? "ffExponent" : "ffFixed";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t b[12] = {};
    std::memcpy(b, data, std::min(size, sizeof b));
    const double value = Wert(b, b[8] % 4);
    const int aufruf = b[9] % 4;  // 0 FloatToStr, else FloatToStrF with a format
    static const char* const trenner[] = {".", ",", "\xc2\xb7"};
    FormatSettings.DecimalSeparator = trenner[(b[9] / 4) % 3];
    const int precision = b[10] % 18 + 1;
    const int digits = b[11] % 19;

    const TFloatFormat format = aufruf == 2 ? ffExponent : aufruf == 3 ? ffFixed : ffGeneral;
    const std::string ist = aufruf == 0 ? FloatToStr(value) : FloatToStrF(value, format, precision, digits);
    const std::string soll =
        aufruf == 0 ? ReferenzFloatToStrF(value, ffGeneral, 15, 0, FormatSettings.DecimalSeparator)
                    : ReferenzFloatToStrF(value, format, precision, digits, FormatSettings.DecimalSeparator);
    if (ist != soll) {
        std::fprintf(stderr, "%s(%.17g = %a, %s, %d, %d) with \"%s\": got \"%s\", expected \"%s\"\n",
                     aufruf == 0 ? "FloatToStr" : "FloatToStrF", value, value, Name(format),
                     aufruf == 0 ? 15 : precision, aufruf == 0 ? 0 : digits, FormatSettings.DecimalSeparator.c_str(),
                     ist.c_str(), soll.c_str());
        std::abort();
    }

    // Arguments outside 1..18 and 0..18 must not crash or misbehave either.
    (void)FloatToStrF(value, format, static_cast<std::int8_t>(b[10]), static_cast<std::int8_t>(b[11]));
    return 0;
}
