/*
 * Drives the NMR_Strafe window by keyboard and mouse and checks where the focus stays, how a
 * result label grows and that Escape leaves the window open. Each test starts on the window that
 * SetUp has just opened.
 */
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

    TEdit* edit = nullptr;
    TButton* knopf = nullptr;
};

// The results Enter writes are the worked case nmr_enter_computes; here the
// keyboard, which stays in the field without selecting its text.
TEST_F(NMRFenster, enter_in_the_size_field_keeps_the_focus_there)
{
    EXPECT_EQ(QApplication::focusWidget(), edit);
    Eingabe("123");
    ErwarteKeineBox([&] { DrueckeTaste(edit, Qt::Key_Return); });
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

TEST_F(NMRFenster, result_labels_widen_with_their_text_on_the_row_of_their_kind)
{
    Eingabe("500000");
    Klicke(knopf);
    auto* betrag = Element<TLabel>(NMR_Strafe->Form(), "Label20");
    EXPECT_EQ(betrag->geometry().topLeft(), QPoint(184, 208));
    // Measured against the size hint, so the check follows the font in use; the 30 pixels below
    // are a floor that a long amount has to exceed.
    EXPECT_GE(betrag->width(), betrag->sizeHint().width());
    EXPECT_GT(betrag->width(), 30);
}

TEST_F(NMRFenster, escape_closes_nothing)
{
    DrueckeTaste(edit, Qt::Key_Escape);
    // Runs events the key may have queued, so that a delayed close would show in the next check.
    QApplication::processEvents();
    EXPECT_TRUE(NMR_Strafe->Form()->isVisible());
}

}  // namespace
