#pragma once

// Number <-> text conversions, Qt-free so that fuzzers and core tests can use
// them. Texts are UTF-8. Float formatting works on the exact decimal value of
// the number and rounds half up (away from zero), never through printf or Qt.

#include <cstdint>
#include <string>
#include <string_view>

struct TFormatSettings {
    std::string DecimalSeparator = ".";
};

// Read once at start-up by the application object; tests may set it.
extern TFormatSettings FormatSettings;

enum TFloatFormat { ffGeneral, ffExponent, ffFixed };

// Leading blanks, then an optionally signed decimal in 32-bit range, or with no
// sign a hex prefix ($, x, X, 0x, 0X) and at most eight significant hex digits
// taken as a signed 32-bit pattern. Anything else throws EConvertError.
std::int32_t StrToInt(std::string_view text);

// Plain decimal digits, "-" for negatives.
std::string IntToStr(std::int32_t value);
std::string IntToStr(std::int64_t value);
// As IntToStr, the digits in groups of three split by "." as in German
// ("4.572.400"), whatever the decimal separator.
std::string MitTausenderpunkten(std::int64_t value);

// General format: 15 significant digits, trailing zeros dropped; scientific
// ("1,5E20") beyond 15 integer digits or below 0.00001.
std::string FloatToStr(double value);

// ffFixed: `digits` decimals (at most `precision` significant digits), or
// scientific when the integer part has more than `precision` digits.
// ffGeneral and ffExponent as the usual general and d.dddE+xxxx forms.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);
