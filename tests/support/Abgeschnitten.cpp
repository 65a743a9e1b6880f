#include "support/Abgeschnitten.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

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

// A field's text against the space QLineEdit draws it in: inside its frame
// and text margins, less the 2 px it keeps clear on either side. The same
// holds for the edit part of a drop-down box, which is a frameless field.
QString PruefeFeld(const QLineEdit* feld)
{
    QStyleOptionFrame option;
    option.initFrom(feld);
    option.rect = feld->rect();
    option.lineWidth = feld->hasFrame() ? feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, feld) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect flaeche = feld->style()
                              ->subElementRect(QStyle::SE_LineEditContents, &option, feld)
                              .marginsRemoved(feld->textMargins())
                              .adjusted(2, 0, -2, 0);
    const QSize text(feld->fontMetrics().horizontalAdvance(feld->displayText()), feld->fontMetrics().height());
    if (text.width() <= flaeche.width() && text.height() <= flaeche.height()) return {};
    return QStringLiteral("text \"%1\" needs %2, the space for it is %3")
        .arg(feld->displayText(), Groesse(text), Groesse(flaeche.size()));
}

// The content of a scroll area is larger than its view on purpose.
bool IstRollinhalt(const QWidget* w)
{
    const QWidget* sicht = w->parentWidget();
    const auto* bereich = qobject_cast<const QScrollArea*>(sicht != nullptr ? sicht->parentWidget() : nullptr);
    return bereich != nullptr && bereich->widget() == w;
}

}  // namespace

QString Abgeschnitten(const QWidget* w)
{
    if (const QWidget* eltern = w->parentWidget();
        eltern != nullptr && !eltern->rect().contains(w->geometry()) && !IstRollinhalt(w))
        return QStringLiteral("%1 at (%2,%3) reaches beyond its parent's %4")
            .arg(Groesse(w->size()))
            .arg(w->x())
            .arg(w->y())
            .arg(Groesse(eltern->size()));
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(w)) return PruefeKnopf(knopf);
    if (const auto* label = qobject_cast<const QLabel*>(w); label != nullptr && label->pixmap().isNull())
        return PruefeLabel(label);
    if (const auto* feld = qobject_cast<const QLineEdit*>(w)) return PruefeFeld(feld);
    if (const auto* gruppe = qobject_cast<const QGroupBox*>(w); gruppe != nullptr && !gruppe->title().isEmpty()) {
        const int noetig = gruppe->minimumSizeHint().width();
        if (noetig > w->width()) return QStringLiteral("title needs %1 px width, has %2").arg(noetig).arg(w->width());
    }
    return {};
}

QStringList AbgeschnitteneTexte(const QWidget* fenster, int* geprueft)
{
    QStringList fehler;
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->window() != fenster || !w->isVisibleTo(fenster)) continue;
        if (geprueft != nullptr) ++*geprueft;
        if (const QString grund = Abgeschnitten(w); !grund.isEmpty())
            fehler << Ort(fenster, w) + QStringLiteral(": ") + grund;
    }
    return fehler;
}
