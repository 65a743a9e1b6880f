#pragma once

// How many controls of each kind a window holds, written as the window
// description start_bare reads: "label=12,edit=1,combo=3,entries=119,...".
// Kinds are told apart by their Qt base class; a combo box's own edit counts
// with the combo box, a radio group as a group box with its radio buttons.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>

// The widgets inside `fenster` itself: the windows it owns are children too,
// but count as their own.
inline QList<const QWidget*> EigeneWidgets(const QWidget* fenster)
{
    QList<const QWidget*> eigene;
    for (const QWidget* w : fenster->findChildren<QWidget*>())
        if (w->window() == fenster) eigene.append(w);
    return eigene;
}

inline QString ZaehleArten(const QWidget* fenster)
{
    int label = 0, edit = 0, combo = 0, eintraege = 0, radio = 0, gruppe = 0, knopf = 0, haken = 0, sonst = 0;
    for (const QWidget* w : EigeneWidgets(fenster)) {
        bool inBox = false;  // a combo box's own edit and drop-down list
        for (const QWidget* p = w->parentWidget(); p != nullptr && p != fenster; p = p->parentWidget())
            inBox = inBox || qobject_cast<const QComboBox*>(p) != nullptr;
        if (inBox) continue;
        if (qobject_cast<const QLabel*>(w) != nullptr)
            ++label;
        else if (qobject_cast<const QLineEdit*>(w) != nullptr)
            ++edit;
        else if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            ++combo;
            eintraege += box->count();
        } else if (qobject_cast<const QRadioButton*>(w) != nullptr)
            ++radio;
        else if (qobject_cast<const QGroupBox*>(w) != nullptr)
            ++gruppe;
        else if (qobject_cast<const QPushButton*>(w) != nullptr)
            ++knopf;
        else if (qobject_cast<const QCheckBox*>(w) != nullptr)
            ++haken;
        else
            ++sonst;
    }
    return QStringLiteral("label=%1,edit=%2,combo=%3,entries=%4,radio=%5,group=%6,button=%7,check=%8,other=%9")
        .arg(label)
        .arg(edit)
        .arg(combo)
        .arg(eintraege)
        .arg(radio)
        .arg(gruppe)
        .arg(knopf)
        .arg(haken)
        .arg(sonst);
}
