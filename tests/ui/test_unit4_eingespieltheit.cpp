/*
 * Fills the six count fields of the Eingespieltheit window, clicks the button and compares the
 * value and deduction shown, and the count stored in Zustand.gekauft. SetzeAlle writes the fields
 * through Setze in order, and Ergebnis returns both outputs together for a single comparison. The
 * cases cover empty fields, text that is no integer and the tab order.
 */
#include "support/ProgrammTest.h"

#include "ui/Unit4.h"

#include <QTest>

#include <array>

namespace {

class EingespieltheitFenster : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        Oeffne(Eingespieltheit->Form());
        felder = Elemente<TEdit, 6>(Eingespieltheit->Form(), "Edit");
        // Named like the count fields but shows the result, so it stays outside felder.
        wert = Element<TEdit>(Eingespieltheit->Form(), "Edit7");
        abzug = Element<TLabel>(Eingespieltheit->Form(), "Label13");
        knopf = Element<TButton>(Eingespieltheit->Form(), "Button1");
    }

    void Setze(int feld, const QString& text)
    {
        Leere(felder[feld]);
        Tippe(felder[feld], text);
    }
    void SetzeAlle(const std::array<const char*, 6>& texte)
    {
        for (int i = 0; i < 6; ++i) Setze(i, texte[i]);
    }
    QStringList Ergebnis() const { return {wert->text(), abzug->text()}; }

    std::array<TEdit*, 6> felder{};
    TEdit* wert = nullptr;
    TLabel* abzug = nullptr;
    TButton* knopf = nullptr;
};

// The value and deduction Enter shows are the worked case
// eingespieltheit_enter_in_a_count_field_shows_value_and_deduction.
TEST_F(EingespieltheitFenster, enter_in_a_count_field_keeps_the_focus_and_the_result_field_is_greyed)
{
    EXPECT_EQ(QApplication::focusWidget(), felder[0]);
    ErwarteKeineBox([&] { DrueckeTaste(felder[0], Qt::Key_Return); });
    EXPECT_EQ(QApplication::focusWidget(), felder[0]);

    EXPECT_FALSE(wert->isEnabled());
    EXPECT_TRUE(wert->isReadOnly());
    // Tab from the last count skips the result field.
    felder[5]->setFocus();
    DrueckeTaste(felder[5], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), knopf);
}

TEST_F(EingespieltheitFenster, the_bought_count_is_read_even_when_another_field_is_empty)
{
    // The first field decides the result here: empty counts as 0 and gives 50, 5 gives 40 and 10
    // gives 30, whichever other fields are empty. In the last row the empty field must also
    // replace the stored 10 with 0.
    const struct {
        std::array<const char*, 6> felder;
        const char* wert;
        const char* abzug;
        std::int32_t gespeichert;
    } schritte[] = {
        {{"", "0", "0", "0", "0", "0"}, "50", "2", 0},   {{"5", "0", "0", "0", "0", "0"}, "40", "3", 5},
        {{"10", "", "0", "0", "0", "0"}, "30", "3", 10}, {{"10", "0", "", "", "", ""}, "30", "3", 10},
        {{"", "", "", "", "", ""}, "50", "2", 0},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(std::string(s.felder[0]) + "|" + s.felder[1]);
        SetzeAlle(s.felder);
        Klicke(knopf);
        EXPECT_EQ(Ergebnis(), QStringList({s.wert, s.abzug}));
        EXPECT_EQ(Eingespieltheit->Zustand.gekauft, s.gespeichert);
    }
}

TEST_F(EingespieltheitFenster, a_conversion_error_stops_at_the_first_bad_field_and_keeps_the_results)
{
    // Puts a known result on show, so that the failing clicks below can be seen to leave both
    // outputs alone.
    SetzeAlle({"5", "0", "0", "0", "0", "0"});
    Klicke(knopf);
    ASSERT_EQ(Ergebnis(), QStringList({"40", "3"}));

    // Each case starts with 25, not the 5 of the good run, so a stored 25 proves that the first
    // field was read before the error. A trailing blank is enough to make "1 " fail.
    const struct {
        std::array<const char*, 6> felder;
        const char* falsch;  // the text the error quotes
    } faelle[] = {
        {{"25", "0", "0", "4a", "7", "0"}, "4a"},
        {{"25", "zwei", "0", "0", "0", "0"}, "zwei"},  // no weight, still read
        {{"25", "0", "1 ", "0", "0", "a"}, "1 "},      // the first of two
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.falsch);
        SetzeAlle(fall.felder);
        ErwarteBox([&] { Klicke(knopf); }, Konvertierungsfehler(fall.falsch));
        EXPECT_EQ(Ergebnis(), QStringList({"40", "3"}));
        // The count read before the failing field stays stored.
        EXPECT_EQ(Eingespieltheit->Zustand.gekauft, 25);
    }

    // Now the first field itself fails, so nothing replaces the 25 from the cases before.
    SetzeAlle({"x", "0", "0", "0", "0", "0"});
    ErwarteBox([&] { Klicke(knopf); }, Konvertierungsfehler("x"));
    EXPECT_EQ(Eingespieltheit->Zustand.gekauft, 25);
}

}  // namespace
