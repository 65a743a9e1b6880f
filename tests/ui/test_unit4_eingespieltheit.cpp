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

TEST_F(EingespieltheitFenster, enter_in_a_count_field_shows_value_and_deduction_in_the_greyed_field)
{
    EXPECT_EQ(QApplication::focusWidget(), felder[0]);
    EXPECT_EQ(Ergebnis(), QStringList({"", "0"}));
    ErwarteKeineBox([&] { DrueckeTaste(felder[0], Qt::Key_Return); });
    EXPECT_EQ(Ergebnis(), QStringList({"50", "2"}));
    EXPECT_EQ(QApplication::focusWidget(), felder[0]);

    EXPECT_FALSE(wert->isEnabled());
    EXPECT_TRUE(wert->isReadOnly());
    // Tab from the last count skips the result field.
    felder[5]->setFocus();
    DrueckeTaste(felder[5], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), knopf);
}

TEST_F(EingespieltheitFenster, a_click_weighs_the_six_counts)
{
    const struct {
        std::array<const char*, 6> felder;
        const char* wert;
        const char* abzug;
    } faelle[] = {
        {{"0", "0", "0", "0", "0", "10"}, "80", "1"},
        {{"0", "0", "0", "0", "0", "11"}, "83", "0"},
        {{"0", "0", "0", "0", "0", "23"}, "119", "0"},
        {{"0", "0", "0", "0", "0", "24"}, "122", "-1"},
        {{"5", "0", "0", "0", "0", "0"}, "40", "3"},
        {{"25", "0", "0", "0", "0", "0"}, "0", "5"},
        {{"35", "0", "0", "0", "0", "0"}, "-20", "6"},
        {{"0", "0", "0", "1", "0", "0"}, "48", "2"},
        {{"0", "0", "-10", "0", "0", "0"}, "60", "2"},
        {{"0", "0", "0", "0", "3", "0"}, "44", "2"},
        {{"0", "999", "0", "0", "0", "0"}, "50", "2"},  // borrowed players have no weight
        {{"1", "0", "", "", "", ""}, "48", "2"},        // empty fields count 0
        {{"0", "0", "0", "0", "0", "2147483647"}, "-2147483601", "-107374179"},
        {{"-2147483648", "0", "0", "0", "0", "0"}, "50", "2"},
        {{"0", "0", "0", "0", "0", "$10"}, "98", "0"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.felder[0]) + "|" + fall.felder[2] + "|" + fall.felder[5]);
        SetzeAlle(fall.felder);
        ErwarteKeineBox([&] { Klicke(knopf); });
        EXPECT_EQ(Ergebnis(), QStringList({fall.wert, fall.abzug}));
    }
}

TEST_F(EingespieltheitFenster, the_bought_count_is_read_even_when_another_field_is_empty)
{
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
    SetzeAlle({"5", "0", "0", "0", "0", "0"});
    Klicke(knopf);
    ASSERT_EQ(Ergebnis(), QStringList({"40", "3"}));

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

    SetzeAlle({"x", "0", "0", "0", "0", "0"});
    ErwarteBox([&] { Klicke(knopf); }, Konvertierungsfehler("x"));
    EXPECT_EQ(Eingespieltheit->Zustand.gekauft, 25);
}

TEST_F(EingespieltheitFenster, counts_and_results_stay_when_the_window_is_closed_and_opened_again)
{
    Eingespieltheit->Form()->close();
    WaehrendModal(Eingespieltheit->Form(), [&] {
        SetzeAlle({"1", "2", "3", "4", "5", "6"});
        Klicke(knopf);
    });
    WaehrendModal(Eingespieltheit->Form(), [&] {
        EXPECT_EQ(felder[5]->text(), "6");
        EXPECT_EQ(Ergebnis(), QStringList({"45", "2"}));
    });
}

}  // namespace
