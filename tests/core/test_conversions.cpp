/*
 * Pins down how numbers and texts turn into each other: which integer texts are taken or refused,
 * and how integers, grouped amounts and floating-point values are written. The cases stand in
 * tables, and where a row needs more than a bare comparison SCOPED_TRACE names it on failure. The
 * floating-point texts depend on the global FormatSettings.DecimalSeparator, which outlives a
 * single test, so a test that changes it has to leave "." behind.
 */
#include "platform/Ausnahmen.h"
#include "platform/Umwandlungen.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace {

struct Annahme {
    const char* text;
    std::int32_t wert;
};

TEST(StrToInt, accepts_decimal_and_hex_forms)
{
    // Hex digits fill the 32 bits as a two's complement pattern, so $80000000 is the smallest
    // value and $FFFFFFFF is -1, while a decimal text must lie within the signed range. Leading
    // zeros do not count towards the length: 0x0000000FFFFFFFF is still -1.
    const Annahme faelle[] = {
        {"0", 0},
        {"5", 5},
        {" 5", 5},
        {"   42", 42},
        {"+5", 5},
        {"-0", 0},
        {"007", 7},
        {"-17", -17},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"+2147483647", 2147483647},
        {"00000000002147483647", 2147483647},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", -2147483647 - 1},
        {"$FFFFFFFF", -1},
        {"0x1f", 31},
        {"X1F", 31},
        {"x1f", 31},
        {"0X1F", 31},
        {"$a", 10},
        {"$000000001", 1},
        {"0x0000000FFFFFFFF", -1},
        {" $10", 16},
    };
    for (const Annahme& fall : faelle) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(StrToInt(fall.text), fall.wert);
    }
}

TEST(StrToInt, rejects_everything_else_with_the_text_as_typed)
{
    // Blanks are tolerated only in front, a tab on neither side, and a sign does not go with a hex
    // prefix. The "5" after \xa0 is a literal of its own because a hex escape takes in all hex
    // digits that follow it.
    const std::string abgelehnt[] = {
        "",
        " ",
        "5 ",
        "\t5",
        "5\t",
        "+",
        "-",
        "+-5",
        "- 5",
        "2147483648",
        "-2147483649",
        "99999999999999999999",
        "$",
        "0x",
        "x",
        "-$1",
        "+$1",
        "$123456789",
        "$1FFFFFFFF",
        "1e3",
        "1.0",
        "1,0",
        "12a",
        "0x1g",
        "\xd9\xa3",
        "\xef\xbc\x95",
        "\xc2\xa0"
        "5",
        std::string(10000, '7'),
    };
    for (const std::string& text : abgelehnt) {
        // Keeps the trace short for the text of 10000 digits; the message check below still
        // compares it whole.
        SCOPED_TRACE(text.substr(0, 20));
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + text + "' ist kein gültiger Integerwert");
        }
    }
}

TEST(IntToStr, writes_plain_digits)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-42), "-42");
    // The smallest value has no positive counterpart in 32 bits, so a conversion that negates
    // first would overflow here.
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(IntToStr(2147483647), "2147483647");
}

TEST(MitTausenderpunkten, groups_three_digits_with_a_point_sign_aside)
{
    // The sign does not count as a digit when grouping: -999 stays without a point, although it is
    // as long as 1000.
    const std::pair<std::int64_t, const char*> faelle[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.000"},
        {-1000, "-1.000"},
        {-999, "-999"},
        {4572400, "4.572.400"},
        {100000, "100.000"},
        {std::numeric_limits<std::int64_t>::min(), "-9.223.372.036.854.775.808"},
        {std::numeric_limits<std::int64_t>::max(), "9.223.372.036.854.775.807"},
    };
    FormatSettings.DecimalSeparator = ".";
    for (const auto& [wert, text] : faelle) EXPECT_EQ(MitTausenderpunkten(wert), text) << wert;
    // The grouping point does not depend on the decimal separator, so it stays a point under ","
    // too.
    FormatSettings.DecimalSeparator = ",";
    EXPECT_EQ(MitTausenderpunkten(1234567), "1.234.567");
    // This test does not use the fixture below, so it has to restore the separator itself.
    FormatSettings.DecimalSeparator = ".";
}

class MitTrennzeichen : public testing::Test {
protected:
    // GoogleTest runs this after a failed assertion as well, so a failing case does not pass its
    // separator on to later tests.
    void TearDown() override { FormatSettings.DecimalSeparator = "."; }
    static void Trenner(const char* t) { FormatSettings.DecimalSeparator = t; }
};

struct FloatFall {
    double wert;
    const char* komma;  // text under "," (and "." in its place under ".")
};

std::string MitPunkt(std::string s)
{
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}

TEST_F(MitTrennzeichen, FloatToStr_rounds_half_up_to_fifteen_digits)
{
    // Fifteen digits in front of the separator are still written out, sixteen switch to the
    // exponent form. 999999999999999.5 gets there only by rounding up to 1E15. At the small end
    // 0.00001 is plain and 0.000001 is not.
    const FloatFall faelle[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {5100000.0, "5100000"},
        {3149999.75, "3149999,75"},
        {126000.0078125, "126000,0078125"},
        {48.600002288818359375, "48,6000022888184"},  // a float premium widened
        {-2.5, "-2,5"},
        {0.1, "0,1"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        // 16 significant digits ending in 5: half up, where ties-to-even would keep ...2.
        {1125899906842624.5 / 8, "140737488355328"},
        {12345678901234.25, "12345678901234,3"},
        {999999999999999.5, "1E15"},
        {1e15, "1E15"},
        {123456789012345.0, "123456789012345"},
        {1.5e20, "1,5E20"},
        {0.00001, "0,00001"},
        {0.000001, "1E-6"},
        {-1.25e-7, "-1,25E-7"},
    };
    for (const FloatFall& fall : faelle) {
        SCOPED_TRACE(fall.komma);
        Trenner(",");
        EXPECT_EQ(FloatToStr(fall.wert), fall.komma);
        Trenner(".");
        EXPECT_EQ(FloatToStr(fall.wert), MitPunkt(fall.komma));
    }
}

TEST_F(MitTrennzeichen, FloatToStrF_fixed_shows_two_decimals_rounded_half_up)
{
    // Rounding goes by the exact binary value: 92.625 is a true tie and goes up, while the double
    // for 1.005 lies just below the tie and gives 1,00. The precision of 4 does not cut 99.995,
    // which comes out with five digits.
    const FloatFall faelle[] = {
        {92.625, "92,63"},
        {static_cast<double>(96.025f), "96,03"},
        {99.0, "99,00"},
        {static_cast<double>(9.34f), "9,34"},
        {static_cast<double>(12.609f), "12,61"},
        {0.004, "0,00"},
        {0.005, "0,01"},
        {9.995, "9,99"},  // the double nearest 9.995 lies just below it
        {99.995, "100,00"},
        {-1.005, "-1,00"},
        {-1.5, "-1,50"},
    };
    for (const FloatFall& fall : faelle) {
        SCOPED_TRACE(fall.komma);
        Trenner(",");
        EXPECT_EQ(FloatToStrF(fall.wert, ffFixed, 4, 2), fall.komma);
        Trenner(".");
        EXPECT_EQ(FloatToStrF(fall.wert, ffFixed, 4, 2), MitPunkt(fall.komma));
    }
}

}  // namespace
