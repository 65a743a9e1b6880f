#include "support/ProgrammTest.h"

#include "ui/Unit2.h"

#include <QTest>

namespace {

class NMRFenster : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        Oeffne(NMR_Strafe->Form());
        edit = Element<TEdit>(NMR_Strafe->Form(), "Edit1");
        knopf = Element<TButton>(NMR_Strafe->Form(), "Button1");
    }

    void Eingabe(const QString& text)
    {
        Leere(edit);
        Tippe(edit, text);
    }

    QStringList Ergebnisse() const
    {
        QStringList texte;
        for (int i = 12; i <= 21; ++i)
            texte << NMR_Strafe->Form()->findChild<TLabel*>(QStringLiteral("Label%1").arg(i))->text();
        return texte;
    }

    TEdit* edit = nullptr;
    TButton* knopf = nullptr;
};

const QStringList nach123 = {"246", "10", "369", "15", "492", "20", "738", "30", "984", "41"};

TEST_F(NMRFenster, enter_in_the_size_field_computes_and_keeps_the_focus_there)
{
    EXPECT_EQ(QApplication::focusWidget(), edit);
    Eingabe("123");
    ErwarteKeineBox([&] { DrueckeTaste(edit, Qt::Key_Return); });
    EXPECT_EQ(Ergebnisse(), nach123);
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

TEST_F(NMRFenster, a_click_writes_the_results_of_the_other_sizes)
{
    const struct {
        const char* groesse;
        QStringList erwartet;
    } faelle[] = {
        {"5", {"10", "10", "15", "15", "20", "20", "30", "30", "40", "40"}},
        {"9", {"18", "18", "27", "27", "36", "36", "54", "54", "72", "72"}},
        {"500000", {"1000000", "10", "1500000", "15", "2000000", "20", "3000000", "30", "4000000", "40"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.groesse);
        Eingabe(fall.groesse);
        Klicke(knopf);
        EXPECT_EQ(Ergebnisse(), fall.erwartet);
    }
}

TEST_F(NMRFenster, too_small_a_stadium_shows_the_box_then_five_and_keeps_the_results)
{
    Eingabe("123");
    Klicke(knopf);
    for (const char* zuKlein : {"0", "4", "-7"}) {
        SCOPED_TRACE(zuKlein);
        Eingabe(zuKlein);
        ErwarteBox([&] { Klicke(knopf); }, {"Eingabefehler oder zu kleines Stadion",
                                            "Wenn Du wirklich ein solches Stadion hast dann tust Du mir leid ;)"});
        EXPECT_EQ(edit->text(), "5");
        EXPECT_EQ(Ergebnisse(), nach123);
    }
}

TEST_F(NMRFenster, too_large_a_stadium_fills_every_label_and_a_valid_size_replaces_them)
{
    Eingabe("500001");
    Klicke(knopf);
    EXPECT_EQ(Ergebnisse(), QStringList(10, "Stadion zu groß"));
    Eingabe("123");
    Klicke(knopf);
    EXPECT_EQ(Ergebnisse(), nach123);
}

TEST_F(NMRFenster, text_that_is_no_integer_shows_the_conversion_error_and_changes_nothing)
{
    Eingabe("123");
    Klicke(knopf);
    Eingabe("12a");
    ErwarteBox([&] { Klicke(knopf); }, Konvertierungsfehler("12a"));
    EXPECT_EQ(edit->text(), "12a");
    EXPECT_EQ(Ergebnisse(), nach123);
}

TEST_F(NMRFenster, an_empty_field_is_ignored)
{
    Eingabe("123");
    Klicke(knopf);
    Leere(edit);
    ErwarteKeineBox([&] { Klicke(knopf); });
    EXPECT_EQ(Ergebnisse(), nach123);
    EXPECT_EQ(QApplication::focusWidget(), knopf);
}

TEST_F(NMRFenster, result_labels_widen_with_their_text_on_the_row_of_their_kind)
{
    Eingabe("500000");
    Klicke(knopf);
    auto* betrag = Element<TLabel>(NMR_Strafe->Form(), "Label20");
    EXPECT_EQ(betrag->geometry().topLeft(), QPoint(184, 208));
    EXPECT_GE(betrag->width(), betrag->sizeHint().width());
    EXPECT_GT(betrag->width(), 30);
}

TEST_F(NMRFenster, escape_closes_nothing)
{
    DrueckeTaste(edit, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(NMR_Strafe->Form()->isVisible());
}

}  // namespace
