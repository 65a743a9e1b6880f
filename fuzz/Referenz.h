#pragma once

// Reference conversions for the fuzzers, written from the rules alone and on
// purpose differently from platform/Umwandlungen.cpp: integers by a grammar
// check and a range test on digit strings of any length, floats by an exact
// decimal expansion made by long division of decimal digit strings, rounded
// by adding half a unit, and written as a whole count of the last place
// shown with the separator set into it, the exponent as printf writes it.

#include "platform/Umwandlungen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The value StrToInt must give for `text`, or nothing where it must fail.
std::optional<std::int32_t> ReferenzStrToInt(std::string_view text);

// What FloatToStrF(value, format, precision, digits) must give with decimal
// separator `trenner`, for precision 1..18 and digits 0..18.
std::string ReferenzFloatToStrF(double value, TFloatFormat format, int precision, int digits,
                                const std::string& trenner);

// An exact decimal number: the integer `ziffern` (most significant first)
// times 10^exponent.
struct Dezimalzahl {
    std::string ziffern;
    int exponent = 0;
};

// The exact decimal value of a finite |value|.
Dezimalzahl ExakterBetrag(double value);
