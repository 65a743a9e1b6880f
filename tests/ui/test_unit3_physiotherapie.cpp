/*
 * Enters fitness values in the Physiotherapie window and checks the remark in the result label,
 * the box for values outside 0 to 99, the focus and the layout of the rule text. SetUp opens the
 * window and looks up the controls; the tests then mostly go through Eingabe and a click on the
 * button. One test renders the rule label to an image and has Zeilen find the lines of text in it,
 * because the wrapping can't be read from the text itself.
 */
#include "support/ProgrammTest.h"

#include "ui/Unit3.h"

#include <QMessageBox>
#include <QTest>

#include <vector>

namespace {

const QString verletzt = QStringLiteral("Der Spieler kann nicht zum Physiotherapeuten!");
const QString ausserhalb = QStringLiteral("Fitness zwischen 50-99 wählen!");

class PhysioFenster : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        Oeffne(Physiotherapie->Form());
        edit = Element<TEdit>(Physiotherapie->Form(), "Edit1");
        knopf = Element<TButton>(Physiotherapie->Form(), "Button1");
        ergebnis = Element<TLabel>(Physiotherapie->Form(), "Label6");
    }

    void Eingabe(const QString& text)
    {
        Leere(edit);
        Tippe(edit, text);
    }

    TEdit* edit = nullptr;
    TButton* knopf = nullptr;
    TLabel* ergebnis = nullptr;
};

// What these show is in the worked cases physio_costs_and_remarks and
// physio_fitness_from_0_to_99_shows_cost_or_remark_without_a_box; here the
// keyboard, which stays in the field without selecting its text.
TEST_F(PhysioFenster, enter_on_the_initial_fitness_keeps_the_focus_in_the_field)
{
    EXPECT_EQ(QApplication::focusWidget(), edit);
    ErwarteKeineBox([&] { DrueckeTaste(edit, Qt::Key_Return); });
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

TEST_F(PhysioFenster, a_click_on_a_fitness_from_0_to_99_keeps_the_focus_in_the_field)
{
    // The last entry has a leading blank, which must not count as an input error.
    for (const char* fitness : {"50", "75", "49", "0", "99", " 98"}) {
        SCOPED_TRACE(fitness);
        Eingabe(fitness);
        ErwarteKeineBox([&] { Klicke(knopf); });
        EXPECT_EQ(QApplication::focusWidget(), edit);
    }
}

TEST_F(PhysioFenster, fitness_outside_0_to_99_shows_the_box_with_the_range_remark_under_it)
{
    const struct {
        const char* fitness;
        QString danach;
    } faelle[] = {
        {"100", ausserhalb},
        {"-1", verletzt},
        {"-2147483648", verletzt},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fitness);
        // A valid value comes first, so that the label holds the remark for 75. Otherwise the
        // range remark left by the case of 100 could pass for the one expected while the box for
        // -1 is open.
        Eingabe("75");
        Klicke(knopf);
        Eingabe(fall.fitness);
        // Reads the label while the box is showing. For -1 it holds the range remark at that
        // moment and the text of verletzt once the box is closed, so both stages are checked.
        BeimZeigenEinerBox waehrend([&] { return ergebnis->text(); });
        ErwarteBox([&] { Klicke(knopf); },
                   {"Eingabefehler", "Dein eingegebener Fitnesswert liegt nicht zwischen 0-99 !"});
        EXPECT_EQ(waehrend.gelesen, QStringList{ausserhalb});
        EXPECT_EQ(ergebnis->text(), fall.danach);
        EXPECT_EQ(edit->text(), fall.fitness);
        // The window's own focus: nothing reactivates it offscreen after the box.
        EXPECT_EQ(Physiotherapie->Form()->focusWidget(), edit);
    }
}

TEST_F(PhysioFenster, the_rule_text_keeps_its_quotation_marks_and_blank_run)
{
    // 29 characters up to "gilt:", 78 blanks and 96 characters of the second sentence make the 203
    // checked below.
    const QString erwartet = QStringLiteral("Laut Spielregel III,b,3 gilt:") + QString(78, QLatin1Char(' ')) +
                             QStringLiteral("Per Zugabgabe kann man maximal 4 Spieler unter den \"Einstellungen\" "
                                            "zum Physiotherapeut schicken.");
    auto* regel = Element<TLabel>(Physiotherapie->Form(), "Label1");
    EXPECT_EQ(regel->text().size(), 203);
    EXPECT_EQ(regel->text(), erwartet);
    EXPECT_EQ(regel->geometry(), QRect(8, 8, 505, 49));
}

TEST_F(PhysioFenster, the_result_label_widens_with_its_text_from_its_place)
{
    Eingabe("0");
    Klicke(knopf);
    EXPECT_EQ(ergebnis->geometry().topLeft(), QPoint(304, 200));
    EXPECT_GE(ergebnis->width(), ergebnis->sizeHint().width());
    EXPECT_GT(ergebnis->width(), 100);
}

// The lines of red text the label shows, as ranges of columns with ink.
struct Tintenzeile {
    int links;
    int rechts;
};

// Scans the image from top to bottom. A pixel row with a red part above 128 belongs to a text
// line, and a row without one ends it: ink in rows 3 to 12 and 16 to 25 gives two entries, each
// with its outermost columns. This needs a background with less red and an empty pixel row between
// text lines. An image without ink gives an empty vector.
std::vector<Tintenzeile> Zeilen(const QImage& bild)
{
    std::vector<Tintenzeile> zeilen;
    bool inZeile = false;
    for (int y = 0; y < bild.height(); ++y) {
        int links = bild.width();
        // Stays -1 if the row has no ink, since columns start at 0.
        int rechts = -1;
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixelColor(x, y).red() > 128) {
                links = std::min(links, x);
                rechts = x;
            }
        }
        if (rechts < 0) {
            inZeile = false;
            continue;
        }
        if (!inZeile) zeilen.push_back({links, rechts});
        zeilen.back().links = std::min(zeilen.back().links, links);
        zeilen.back().rechts = std::max(zeilen.back().rechts, rechts);
        inZeile = true;
    }
    return zeilen;
}

TEST_F(PhysioFenster, the_blank_run_pushes_the_second_rule_sentence_onto_the_next_line)
{
    auto* regel = Element<TLabel>(Physiotherapie->Form(), "Label1");
    const std::vector<Tintenzeile> zeilen = Zeilen(regel->grab().toImage());
    // An assertion that ends the test, because the checks below index the first two entries.
    ASSERT_EQ(zeilen.size(), 3u);
    const QFontMetrics masse = regel->fontMetrics();
    // The first line ends with "gilt:", the second begins with "Per".
    EXPECT_LE(zeilen[0].rechts, masse.horizontalAdvance(QStringLiteral("Laut Spielregel III,b,3 gilt:")) + 1);
    EXPECT_LE(zeilen[1].links, 2);
    const QString zweite = QStringLiteral("Per Zugabgabe kann man maximal 4 Spieler unter den \"Einstellungen\" zum");
    EXPECT_NEAR(zeilen[1].rechts, masse.horizontalAdvance(zweite), 3);
}

}  // namespace
