// The decimal separator of a Windows program comes from the user's locale as
// Windows reports it. `make test-windows` runs this under a German and an
// English locale and names the separator each one must give.
#include "Forms.h"
#include "platform/Umwandlungen.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

#include <windows.h>

TEST(Gebietsschema, initialize_takes_the_decimal_separator_of_the_windows_locale)
{
    const char* erwartet = std::getenv("RAZAVE_DEZIMALTRENNER");
    if (erwartet == nullptr) GTEST_SKIP() << "RAZAVE_DEZIMALTRENNER names the separator to expect";

    wchar_t windows[8] = {};
    ASSERT_GT(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, windows, 8), 0);
    ASSERT_EQ(QString::fromWCharArray(windows).toStdString(), erwartet) << "the locale asked for is not in effect";

    FormatSettings.DecimalSeparator = "?";
    {
        TApplication anwendung;
        anwendung.Initialize();
    }
    EXPECT_EQ(FormatSettings.DecimalSeparator, erwartet);
    EXPECT_EQ(FloatToStr(2.5), std::string("2") + erwartet + "5");
    FormatSettings.DecimalSeparator = ".";
}
