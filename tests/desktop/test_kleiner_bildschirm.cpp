// A window on a screen too small for it. The suite runs these on a laptop
// screen of 1366 x 768 (bildschirm-1366x768.json), where the advertising
// window, 834 px tall as designed, does not fit; a window its user makes
// smaller is the same case on any screen.
#include "support/Abgeschnitten.h"
#include "support/ProgrammTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <map>
#include <vector>

namespace {

using KleinerBildschirm = ProgrammTest;

// Where each control sits in the area the controls are laid out on: the
// window, or the content of its scroll area.
std::map<QString, QPoint> Orte(TForm* fenster)
{
    const QWidget* flaeche = fenster->Rollbereich() != nullptr ? fenster->Rollbereich()->widget() : fenster;
    std::map<QString, QPoint> orte;
    for (const QWidget* w : flaeche->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->isWindow()) orte[w->objectName()] = w->pos();
    return orte;
}

// Whether the user sees all of `w` in its window's scroll area, or as much
// of it as the view can hold.
bool ImBlick(const TForm* fenster, const QWidget* w)
{
    const QWidget* sicht = fenster->Rollbereich()->viewport();
    const QRect gesehen = sicht->rect().intersected(QRect(w->mapTo(sicht, QPoint(0, 0)), w->size()));
    return gesehen.size() == w->size().boundedTo(sicht->size());
}

void Rolle(QWidget* ziel, int rastungen)
{
    const QPointF mitte = QRectF(ziel->rect()).center();
    QWheelEvent rad(mitte, ziel->mapToGlobal(mitte), QPoint(), QPoint(0, -120 * rastungen), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(ziel, &rad);
    QApplication::processEvents();
}

QWidget* TabBis(const QWidget* ziel)
{
    for (int i = 0; i < 30 && QApplication::focusWidget() != ziel; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget();
}

TEST_F(KleinerBildschirm, the_advertising_window_fits_the_screen_and_scrolls_to_its_button)
{
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(frei.size(), QSize(1366, 768)) << "run on the laptop screen of bildschirm-1366x768.json";
    TForm* fenster = FensterNamens(QStringLiteral("Werbevertrag"));
    ASSERT_NE(fenster, nullptr);
    ASSERT_GT(fenster->Entwurfsgroesse().height(), frei.height());
    const std::map<QString, QPoint> entworfen = Orte(fenster);

    fenster->show();
    QApplication::processEvents();
    EXPECT_TRUE(frei.contains(fenster->frameGeometry()))
        << "frame at " << fenster->frameGeometry().y() << ", " << fenster->frameGeometry().height() << " px tall";
    QScrollArea* bereich = fenster->Rollbereich();
    ASSERT_NE(bereich, nullptr);
    // The layout as designed, all of it within reach, and only up and down.
    EXPECT_EQ(Orte(fenster), entworfen);
    EXPECT_EQ(bereich->widget()->size(), fenster->Klientengroesse());
    QScrollBar* leiste = bereich->verticalScrollBar();
    EXPECT_TRUE(leiste->isVisible());
    EXPECT_FALSE(bereich->horizontalScrollBar()->isVisible());
    EXPECT_GE(bereich->viewport()->width(), bereich->widget()->width());
    EXPECT_EQ(leiste->maximum(), bereich->widget()->height() - bereich->viewport()->height());
    EXPECT_EQ(leiste->value(), 0);
    const QStringList abgeschnitten = AbgeschnitteneTexte(fenster);
    EXPECT_TRUE(abgeschnitten.isEmpty()) << abgeschnitten.join(QLatin1Char('\n')).toStdString();

    // The first focus is in view, the button below it; Tab brings it into view
    // and Shift+Tab the top of the window back.
    auto* knopf = Element<QPushButton>(fenster, "BAuswertung");
    QWidget* erster = QApplication::focusWidget();
    ASSERT_NE(erster, nullptr);
    EXPECT_TRUE(ImBlick(fenster, erster));
    EXPECT_FALSE(ImBlick(fenster, knopf));
    ASSERT_EQ(TabBis(knopf), knopf);
    EXPECT_TRUE(ImBlick(fenster, knopf));
    EXPECT_GT(leiste->value(), 0);
    ASSERT_EQ(TabBis(erster), erster);
    EXPECT_TRUE(ImBlick(fenster, erster));
    EXPECT_EQ(leiste->value(), 0);

    // The mouse wheel scrolls down to the button, and a click where it shows
    // presses it and shows the season's income.
    Rolle(bereich->viewport(), 3);
    EXPECT_EQ(leiste->value(), leiste->maximum());
    ASSERT_TRUE(ImBlick(fenster, knopf));
    QSignalSpy gedrueckt(knopf, &QAbstractButton::clicked);
    const QPoint stelle = knopf->mapTo(fenster, knopf->rect().center());
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, Qt::NoModifier, stelle);
    EXPECT_EQ(gedrueckt.count(), 1);
    auto* gesamt = Element<QLabel>(fenster, "LGesamtp");
    EXPECT_FALSE(gesamt->text().isEmpty());
    EXPECT_TRUE(ImBlick(fenster, gesamt));
    fenster->close();
}

// Every window that fits the screen shows as designed, with no scroll area.
TEST_F(KleinerBildschirm, a_window_that_fits_keeps_its_designed_size)
{
    const QSize frei = QGuiApplication::primaryScreen()->availableGeometry().size();
    int passend = 0;
    for (TForm* fenster : Dialoge()) {
        const QSize entworfen = fenster->Entwurfsgroesse();
        if (entworfen.width() > frei.width() || entworfen.height() > frei.height()) continue;
        ++passend;
        fenster->show();
        QApplication::processEvents();
        EXPECT_EQ(fenster->Rollbereich(), nullptr) << fenster->objectName().toStdString();
        EXPECT_EQ(fenster->size(), fenster->Klientengroesse()) << fenster->objectName().toStdString();
        fenster->hide();
    }
    EXPECT_GE(passend, 9);
}

// The focused control at the window's showing, then each one Tab reaches
// until the focus is back there. Where the window scrolls, each must be in
// view once it has the focus.
std::vector<QWidget*> Tabweg(const TForm* fenster)
{
    std::vector<QWidget*> weg;
    QWidget* erster = QApplication::focusWidget();
    if (erster == nullptr || erster == fenster) return weg;
    for (QWidget* w = erster; weg.size() < 30; w = QApplication::focusWidget()) {
        if (fenster->Rollbereich() != nullptr) {
            EXPECT_TRUE(ImBlick(fenster, w)) << w->objectName().toStdString();
        }
        weg.push_back(w);
        QTest::keyClick(w, Qt::Key_Tab);
        if (QApplication::focusWidget() == erster) break;
    }
    return weg;
}

// Made smaller than designed, every window scrolls and keeps its places, its
// focus and its tab order.
TEST_F(KleinerBildschirm, a_window_made_smaller_scrolls_and_keeps_its_places_focus_and_tab_order)
{
    for (TForm* fenster : Dialoge()) {
        SCOPED_TRACE(fenster->objectName().toStdString());
        fenster->show();
        QApplication::processEvents();
        const std::map<QString, QPoint> entworfen = Orte(fenster);
        const std::vector<QWidget*> weg = Tabweg(fenster);

        fenster->resize(fenster->Klientengroesse() / 2);
        QApplication::processEvents();
        ASSERT_NE(fenster->Rollbereich(), nullptr);
        EXPECT_EQ(Orte(fenster), entworfen);
        if (!weg.empty()) {
            EXPECT_EQ(QApplication::focusWidget(), weg.front());
        }
        EXPECT_EQ(Tabweg(fenster), weg);
        fenster->hide();
    }
}

// Shows the window `name` at half its designed width and height.
TForm* ZeigeVerkleinert(const QString& name)
{
    TForm* fenster = FensterNamens(name);
    if (fenster == nullptr) return nullptr;
    fenster->show();
    QApplication::processEvents();
    fenster->resize(fenster->Klientengroesse() / 2);
    QApplication::processEvents();
    EXPECT_NE(fenster->Rollbereich(), nullptr);
    return fenster;
}

// A result written where the view does not reach is scrolled into view,
// with a little above it; the focus stays where it was.
TEST_F(KleinerBildschirm, a_result_out_of_view_is_scrolled_into_view_and_the_focus_stays)
{
    TForm* fenster = ZeigeVerkleinert(QStringLiteral("Werbevertrag"));
    ASSERT_NE(fenster, nullptr);
    QScrollBar* leiste = fenster->Rollbereich()->verticalScrollBar();
    QWidget* fokus = QApplication::focusWidget();
    auto* erstes = Element<QLabel>(fenster, "LErfolgsp");
    ASSERT_EQ(leiste->value(), 0);
    ASSERT_FALSE(ImBlick(fenster, erstes));

    // Pressed as a screen reader's action does, without the focus.
    Element<QPushButton>(fenster, "BAuswertung")->click();
    QApplication::processEvents();
    EXPECT_EQ(Element<QLabel>(fenster, "LGesamtp")->text(), QStringLiteral("5100000"));
    EXPECT_TRUE(ImBlick(fenster, erstes));
    EXPECT_GT(erstes->mapTo(fenster->Rollbereich()->viewport(), QPoint(0, 0)).y(), 0) << "no room above it";
    EXPECT_EQ(QApplication::focusWidget(), fokus);

    // The same results again change nothing, and nothing scrolls.
    leiste->setValue(0);
    Element<QPushButton>(fenster, "BAuswertung")->click();
    QApplication::processEvents();
    EXPECT_EQ(leiste->value(), 0);
    fenster->close();
}

// ... and Enter still clicks the default button, and radio buttons that
// share a parent still exclude each other.
TEST_F(KleinerBildschirm, a_window_made_smaller_keeps_its_enter_and_its_radio_buttons)
{
    TForm* nmr = ZeigeVerkleinert(QStringLiteral("NMR_Strafe"));
    ASSERT_NE(nmr, nullptr);
    auto* feld = Element<QLineEdit>(nmr, "Edit1");
    Leere(feld);
    Tippe(feld, QStringLiteral("123"));
    DrueckeTaste(feld, Qt::Key_Return);
    EXPECT_EQ(Element<QLabel>(nmr, "Label12")->text(), QStringLiteral("246"));
    EXPECT_EQ(QApplication::focusWidget(), feld);
    nmr->close();

    TForm* training = ZeigeVerkleinert(QStringLiteral("Training"));
    ASSERT_NE(training, nullptr);
    auto* eins = Element<QRadioButton>(training, "RadioButton1");
    auto* zwei = Element<QRadioButton>(training, "RadioButton2");
    Klicke(zwei);
    EXPECT_TRUE(zwei->isChecked());
    EXPECT_FALSE(eins->isChecked());
    Klicke(eins);
    EXPECT_TRUE(eins->isChecked());
    EXPECT_FALSE(zwei->isChecked());
    training->close();
}

}  // namespace
