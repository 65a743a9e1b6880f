// The float formats against the fuzzers' reference (fuzz/Referenz.cpp), which
// works out the same texts another way: on the values where a formatter most
// easily goes wrong, over every precision, for each format.
#include "fuzz/Referenz.h"
#include "platform/Umwandlungen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

using Grenzen = std::numeric_limits<double>;

const double schwierig[] = {
    // Exact halves at every kind of place, and decimals just beside one.
    0.5, 2.5, -2.5, 0.125, 0.375, 1.5, 9.5, 99.5, 0.05, 2.675, 1.005, -1.005, 92.625, 3149999.75, 126000.0078125,
    12345678901234.25, 1125899906842624.5 / 8, 999999999999999.5, 9999999999999999.0,
    // Where the notation or the exponent's number of digits changes.
    1e15, 999999999999999.4, 1e16, 1e-5, 0.000099999, 9.9999999999999995e-6, 1e-6, 9.95e-5, 1e21, 1e22, 1e99,
    9.9999999999999999e99, 1e100, 1e-99, 1e-100, 1e-101,
    // Fifteen significant digits, and sixteen and seventeen behind them.
    123456789012345.0, 0.123456789012345, 1.0 / 3.0, 2.0 / 3.0, 0.1, 0.1 + 0.2, 5100000.0, 2147483647.0,
    // Negative numbers, both zeros.
    -1.25e-7, -123.456, 0.0, -0.0,
    // Widened floats, as the windows pass their results.
    static_cast<double>(96.025f), static_cast<double>(9.34f), static_cast<double>(48.6f),
    static_cast<double>(std::numeric_limits<float>::max()),
    // Denormals and the ends of the range.
    Grenzen::denorm_min(), -Grenzen::denorm_min(), 1e-310, Grenzen::min() - Grenzen::denorm_min(), Grenzen::min(),
    Grenzen::max(), -Grenzen::max(), std::ldexp(1.0, 1023), 1e308,
    // Not numbers.
    Grenzen::infinity(), -Grenzen::infinity(), Grenzen::quiet_NaN()};

class Gleitkommareferenz : public testing::Test {
protected:
    void TearDown() override { FormatSettings.DecimalSeparator = "."; }
};

std::string Beschreibung(double wert)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g = %a", wert, wert);
    return text;
}

TEST_F(Gleitkommareferenz, FloatToStr_and_FloatToStrF_write_the_hard_values_as_the_reference_does)
{
    for (const double wert : schwierig) {
        SCOPED_TRACE(Beschreibung(wert));
        for (const char* trenner : {".", ",", "\xc2\xb7"}) {
            FormatSettings.DecimalSeparator = trenner;
            EXPECT_EQ(FloatToStr(wert), ReferenzFloatToStrF(wert, ffGeneral, 15, 0, trenner)) << trenner;
        }
        for (const TFloatFormat format : {ffGeneral, ffExponent, ffFixed}) {
            for (int precision = 1; precision <= 18; ++precision) {
                for (const int digits : {0, 2, 18}) {
                    // The separator changes with the precision: every one meets every format.
                    const char* trenner = precision % 3 == 0 ? "." : precision % 3 == 1 ? "," : "\xc2\xb7";
                    FormatSettings.DecimalSeparator = trenner;
                    EXPECT_EQ(FloatToStrF(wert, format, precision, digits),
                              ReferenzFloatToStrF(wert, format, precision, digits, trenner))
                        << "format " << format << ", precision " << precision << ", digits " << digits;
                }
            }
        }
    }
}

}  // namespace
