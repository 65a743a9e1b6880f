// Every window shows its controls whole and no text cut, at whatever scale
// factor the test runs with (QT_SCALE_FACTOR=1 and 2 in the suite).
#include "support/Abgeschnitten.h"
#include "support/ProgrammTest.h"

#include <QScreen>

namespace {

using Hochaufloesung = ProgrammTest;

TEST_F(Hochaufloesung, every_window_shows_its_controls_and_texts_whole)
{
    const qreal skala = QGuiApplication::primaryScreen()->devicePixelRatio();
    const QByteArray verlangt = qgetenv("QT_SCALE_FACTOR");
    // An unset or empty variable skips this comparison. When set, "2" must give a device pixel
    // ratio of exactly 2.0; a mismatch fails the test but the windows are still checked.
    if (!verlangt.isEmpty()) {
        EXPECT_EQ(skala, verlangt.toDouble()) << "the scale factor was not applied";
    }
    QStringList fehler;
    int geprueft = 0;
    for (TForm* fenster : Dialoge()) {
        fenster->show();
        // Pending show and layout events are handled first, so the texts are measured in the
        // window as it is displayed.
        QApplication::processEvents();
        fehler << AbgeschnitteneTexte(fenster, &geprueft);
        fenster->hide();
    }
    // An empty error list would also result if no texts had been examined, so the count has to
    // exceed 150 as well.
    EXPECT_GT(geprueft, 150);
    EXPECT_TRUE(fehler.isEmpty()) << "at scale " << skala << ":\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// The check itself: a text longer than its control is found.
TEST_F(Hochaufloesung, a_text_longer_than_its_control_counts_as_cut)
{
    TForm* fenster = Dialoge().front();
    auto* label = new TLabel(fenster);
    label->setText(QStringLiteral("Ein ziemlich langer Text"));
    label->setGeometry(10, 10, 40, 13);
    auto* knopf = new TButton(fenster);
    knopf->setText(QStringLiteral("Berechnung durchführen"));
    knopf->setGeometry(10, 30, 60, 25);
    auto* draussen = new TButton(fenster);
    draussen->setText(QStringLiteral("x"));
    // It starts 10 px before the window's right edge and is 40 px wide, so 30 px lie outside: here
    // the window cuts the control, not the control its text.
    draussen->setGeometry(fenster->width() - 10, 30, 40, 25);
    auto* feld = new TEdit(fenster);
    feld->setText(QStringLiteral("3600,00024414063"));
    feld->setGeometry(10, 60, 80, 21);
    EXPECT_FALSE(Abgeschnitten(label).isEmpty());
    EXPECT_FALSE(Abgeschnitten(knopf).isEmpty());
    EXPECT_FALSE(Abgeschnitten(draussen).isEmpty());
    EXPECT_FALSE(Abgeschnitten(feld).isEmpty());
    // Same text, now 200 px wide instead of 60: the check must also accept what fits.
    knopf->setGeometry(10, 30, 200, 25);
    EXPECT_EQ(Abgeschnitten(knopf), QString());
    feld->setGeometry(10, 60, 110, 21);
    EXPECT_EQ(Abgeschnitten(feld), QString());
}

}  // namespace
