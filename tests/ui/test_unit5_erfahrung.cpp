#include "support/ProgrammTest.h"

#include "ui/Unit5.h"

#include <QMessageBox>
#include <QTest>

#include <array>

namespace {

class ErfahrungFenster : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        Oeffne(Erfahrung->Form());
        felder = Elemente<TEdit, 5>(Erfahrung->Form(), "Edit");
        knopf = Element<TButton>(Erfahrung->Form(), "Button1");
        wert = Element<TLabel>(Erfahrung->Form(), "Label12");
        fehlend = Element<TLabel>(Erfahrung->Form(), "Label14");
    }

    // Value, friendly, league, national cup, international cup; "" empties the field.
    void Eingabe(const std::array<QString, 5>& texte)
    {
        for (int i = 0; i < 5; ++i) {
            Leere(felder[i]);
            Tippe(felder[i], texte[i]);
        }
    }

    QStringList Ergebnis() const { return {wert->text(), fehlend->text()}; }

    std::array<TEdit*, 5> felder{};
    TButton* knopf = nullptr;
    TLabel* wert = nullptr;
    TLabel* fehlend = nullptr;
};

TEST_F(ErfahrungFenster, enter_on_the_initial_zeros_shows_0_and_40_missing)
{
    EXPECT_EQ(QApplication::focusWidget(), felder[0]);
    for (TEdit* feld : felder) EXPECT_EQ(feld->text(), "0");
    ErwarteKeineBox([&] { DrueckeTaste(felder[0], Qt::Key_Return); });
    EXPECT_EQ(Ergebnis(), (QStringList{"0", "40"}));
}

TEST_F(ErfahrungFenster, a_typed_value_and_matches_give_the_same_result_at_every_click)
{
    const struct {
        std::array<QString, 5> eingabe;
        QStringList erwartet;
    } faelle[] = {
        {{"10", "0", "10", "0", "0"}, {"11", "40"}},
        {{"10", "3", "5", "2", "1"}, {"10", "1"}},
        {{"0", "41", "0", "0", "0"}, {"1", "39"}},
        {{"99", "0", "40", "0", "0"}, {"103", "40"}},
        {{"10", "0", "-5", "0", "0"}, {"10", "60"}},
        // Empty match fields count nothing; the typed value still counts.
        {{"10", "", "10", "", ""}, {"11", "40"}},
        {{"99", "", "", "", "1"}, {"99", "32"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(QStringList(fall.eingabe.begin(), fall.eingabe.end()).join('|').toStdString());
        Eingabe(fall.eingabe);
        for (int klick = 0; klick < 3; ++klick) {
            ErwarteKeineBox([&] { Klicke(knopf); });
            EXPECT_EQ(Ergebnis(), fall.erwartet);
        }
        EXPECT_EQ(felder[0]->text(), fall.eingabe[0]);
    }
}

TEST_F(ErfahrungFenster, a_value_outside_0_to_99_is_reset_to_0_before_the_box_and_computed_from_0)
{
    for (const char* ausserhalb : {"100", "-1"}) {
        SCOPED_TRACE(ausserhalb);
        Eingabe({ausserhalb, "0", "10", "0", "0"});
        BeimZeigenEinerBox waehrend([&] { return felder[0]->text(); });
        ErwarteBox([&] { Klicke(knopf); },
                   {"Fehler bei der Eingabe", "Deine Eingabe liegt nicht im Bereich von 0-99 !"});
        EXPECT_EQ(waehrend.gelesen, QStringList{"0"});
        EXPECT_EQ(felder[0]->text(), "0");
        EXPECT_EQ(Ergebnis(), (QStringList{"1", "40"}));
    }
}

TEST_F(ErfahrungFenster, an_empty_value_field_adds_the_matches_to_the_last_result)
{
    Eingabe({"", "", "10", "", ""});
    for (const char* erwartet : {"1", "2", "3"}) {
        Klicke(knopf);
        EXPECT_EQ(wert->text(), erwartet);
    }
    Eingabe({"10", "", "10", "", ""});
    Klicke(knopf);
    EXPECT_EQ(wert->text(), "11");
    Leere(felder[0]);
    Klicke(knopf);
    EXPECT_EQ(Ergebnis(), (QStringList{"12", "40"}));
}

TEST_F(ErfahrungFenster, the_last_result_outlives_closing_and_reopening_the_window)
{
    Eingabe({"10", "0", "10", "0", "0"});
    Klicke(knopf);
    SchliesseFenster(Erfahrung->Form());
    Oeffne(Erfahrung->Form());
    EXPECT_EQ(Ergebnis(), (QStringList{"11", "40"}));
    Leere(felder[0]);
    Klicke(knopf);
    EXPECT_EQ(wert->text(), "12");
}

TEST_F(ErfahrungFenster, text_that_is_no_integer_shows_the_conversion_error_and_keeps_the_results)
{
    Eingabe({"10", "0", "10", "0", "0"});
    Klicke(knopf);
    const struct {
        int feld;
        const char* text;
    } faelle[] = {{0, "1a"}, {1, "x"}, {2, "4 "}, {4, "--1"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        Eingabe({"20", "0", "10", "0", "0"});
        Leere(felder[fall.feld]);
        Tippe(felder[fall.feld], fall.text);
        ErwarteBox([&] { Klicke(knopf); }, Konvertierungsfehler(fall.text));
        EXPECT_EQ(Ergebnis(), (QStringList{"11", "40"}));
        EXPECT_EQ(felder[fall.feld]->text(), fall.text);
    }
}

TEST_F(ErfahrungFenster, a_failing_match_field_has_already_kept_the_typed_value)
{
    Eingabe({"10", "0", "10", "0", "0"});
    Klicke(knopf);
    Eingabe({"1a", "0", "10", "0", "0"});
    BeantworteBoxen([&] { Klicke(knopf); });
    Eingabe({"", "0", "10", "0", "0"});
    Klicke(knopf);
    EXPECT_EQ(wert->text(), "12");  // 11 still kept, the broken value not read

    Eingabe({"20", "0", "x", "0", "0"});
    BeantworteBoxen([&] { Klicke(knopf); });
    Eingabe({"", "0", "10", "0", "0"});
    Klicke(knopf);
    EXPECT_EQ(wert->text(), "21");  // 20 was kept before the league field failed
}

TEST_F(ErfahrungFenster, result_labels_widen_with_their_text_from_their_place)
{
    Eingabe({"99", "2147483647", "0", "0", "0"});
    Klicke(knopf);
    EXPECT_EQ(Ergebnis(), (QStringList{"53687190", "33"}));
    for (TLabel* label : {wert, fehlend}) {
        EXPECT_EQ(label->x(), 280);
        EXPECT_GE(label->width(), label->sizeHint().width());
    }
    EXPECT_EQ(wert->y(), 480);
    EXPECT_EQ(fehlend->y(), 504);
}

}  // namespace
