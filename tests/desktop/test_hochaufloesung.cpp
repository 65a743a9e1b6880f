// Every window shows its controls whole and no text cut, at whatever scale
// factor the test runs with (QT_SCALE_FACTOR=1 and 2 in the suite).
#include "support/ProgrammFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

QString Ort(const QWidget* fenster, const QWidget* w)
{
    QString name = w->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
    return fenster->objectName() + QLatin1Char('.') + name;
}

QString Groesse(QSize s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// A button's text against the area its style gives the text: the face
// inside the bevel of a push button, the space beside the indicator of a
// radio button or check box. Size hints would also ask for the style's
// minimum width and focus margins, which a small button such as "info" or a
// 17-px radio button never had and does not need.
QString PruefeKnopf(const QAbstractButton* knopf)
{
    QStyleOptionButton option;
    option.initFrom(knopf);
    option.text = knopf->text();
    QStyle::SubElement bereich = QStyle::SE_PushButtonContents;
    if (const auto* druck = qobject_cast<const QPushButton*>(knopf)) {
        if (druck->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
        if (druck->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    } else if (qobject_cast<const QRadioButton*>(knopf) != nullptr) {
        bereich = QStyle::SE_RadioButtonContents;
    } else if (qobject_cast<const QCheckBox*>(knopf) != nullptr) {
        bereich = QStyle::SE_CheckBoxContents;
    } else {
        return {};
    }
    const QRect flaeche = knopf->style()->subElementRect(bereich, &option, knopf);
    const QSize text = knopf->fontMetrics().size(Qt::TextShowMnemonic, knopf->text());
    if (text.width() <= flaeche.width() && text.height() <= flaeche.height()) return {};
    return QStringLiteral("text needs %1, the space for it is %2").arg(Groesse(text), Groesse(flaeche.size()));
}

QString PruefeLabel(const QLabel* label)
{
    if (label->wordWrap()) {
        const int noetig = label->heightForWidth(label->width());
        if (noetig <= label->height()) return {};
        return QStringLiteral("wrapped text needs %1 px height, has %2").arg(noetig).arg(label->height());
    }
    const QSize noetig = label->sizeHint();
    if (noetig.width() <= label->width() && noetig.height() <= label->height()) return {};
    return QStringLiteral("text needs %1, has %2").arg(Groesse(noetig), Groesse(label->size()));
}

// Why a control of the window is cut, or nothing.
QString Abgeschnitten(const QWidget* w)
{
    if (const QWidget* eltern = w->parentWidget(); eltern != nullptr && !eltern->rect().contains(w->geometry()))
        return QStringLiteral("%1 at (%2,%3) reaches beyond its parent's %4")
            .arg(Groesse(w->size()))
            .arg(w->x())
            .arg(w->y())
            .arg(Groesse(eltern->size()));
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(w)) return PruefeKnopf(knopf);
    if (const auto* label = qobject_cast<const QLabel*>(w); label != nullptr && label->pixmap().isNull())
        return PruefeLabel(label);
    if (const auto* gruppe = qobject_cast<const QGroupBox*>(w); gruppe != nullptr && !gruppe->title().isEmpty()) {
        const int noetig = gruppe->minimumSizeHint().width();
        if (noetig > w->width()) return QStringLiteral("title needs %1 px width, has %2").arg(noetig).arg(w->width());
    }
    return {};
}

using Hochaufloesung = ProgrammTest;

TEST_F(Hochaufloesung, every_window_shows_its_controls_and_texts_whole)
{
    const qreal skala = QGuiApplication::primaryScreen()->devicePixelRatio();
    const QByteArray verlangt = qgetenv("QT_SCALE_FACTOR");
    if (!verlangt.isEmpty()) {
        EXPECT_EQ(skala, verlangt.toDouble()) << "the scale factor was not applied";
    }
    QStringList fehler;
    int geprueft = 0;
    for (TForm* fenster : Application->Forms()) {
        fenster->show();
        QApplication::processEvents();
        for (const QWidget* w : fenster->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(fenster)) continue;
            ++geprueft;
            if (const QString grund = Abgeschnitten(w); !grund.isEmpty())
                fehler << Ort(fenster, w) + QStringLiteral(": ") + grund;
        }
        fenster->hide();
    }
    EXPECT_GT(geprueft, 150);
    EXPECT_TRUE(fehler.isEmpty()) << "at scale " << skala << ":\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// The check itself: a text longer than its control is found.
TEST_F(Hochaufloesung, a_text_longer_than_its_control_counts_as_cut)
{
    TForm* fenster = Application->Forms().front();
    auto* label = new TLabel(fenster);
    label->setText(QStringLiteral("Ein ziemlich langer Text"));
    label->setGeometry(10, 10, 40, 13);
    auto* knopf = new TButton(fenster);
    knopf->setText(QStringLiteral("Berechnung durchführen"));
    knopf->setGeometry(10, 30, 60, 25);
    auto* draussen = new TButton(fenster);
    draussen->setText(QStringLiteral("x"));
    draussen->setGeometry(fenster->width() - 10, 30, 40, 25);
    EXPECT_FALSE(Abgeschnitten(label).isEmpty());
    EXPECT_FALSE(Abgeschnitten(knopf).isEmpty());
    EXPECT_FALSE(Abgeschnitten(draussen).isEmpty());
    knopf->setGeometry(10, 30, 200, 25);
    EXPECT_EQ(Abgeschnitten(knopf), QString());
}

}  // namespace
