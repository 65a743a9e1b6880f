// What a screen reader finds in every window: each edit field and combo box
// is named by the question label above or beside it, and every button,
// choice and picture has a name of its own.
#include "support/ProgrammTest.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <set>

namespace {

struct Knoten {
    QAccessibleInterface* iface;
    QWidget* widget;
};

// Every accessible element below the window, depth first. The line edit
// inside a drop-down box is part of the box, not a field of its own.
void Sammle(QAccessibleInterface* iface, std::vector<Knoten>& elemente)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* kind = iface->child(i);
        if (kind == nullptr) continue;
        auto* widget = qobject_cast<QWidget*>(kind->object());
        if (widget == nullptr || qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr) continue;
        elemente.push_back({kind, widget});
        Sammle(kind, elemente);
    }
}

bool IstEingabe(QAccessible::Role rolle)
{
    return rolle == QAccessible::EditableText || rolle == QAccessible::ComboBox || rolle == QAccessible::SpinBox;
}

// The labels that name an element (its labelled-by relation, which Qt builds
// from a label's buddy).
std::vector<QLabel*> Beschriftungen(QAccessibleInterface* iface)
{
    std::vector<QLabel*> labels;
    for (const auto& [andere, relation] : iface->relations(QAccessible::Label)) {
        if (auto* label = qobject_cast<QLabel*>(andere->object())) labels.push_back(label);
    }
    return labels;
}

// The name a screen reader announces for a field: its label's text, else a
// name set on the field itself. On Linux Qt reports a combo box's current
// text as its name, so for a combo box only the label or an explicit name
// count.
QString Vorlesename(const Knoten& e)
{
    QStringList namen;
    for (QLabel* label : Beschriftungen(e.iface)) namen << label->text();
    if (!namen.isEmpty()) return namen.join(QLatin1Char(' ')).trimmed();
    if (e.iface->role() == QAccessible::ComboBox) return e.widget->accessibleName().trimmed();
    return e.iface->text(QAccessible::Name).trimmed();
}

// A question label stands left of its field on the same line, or above it.
bool StehtDavorOderDarueber(QLabel* label, QWidget* feld, QWidget* fenster)
{
    const QRect l(label->mapTo(fenster, QPoint(0, 0)), label->size());
    const QRect f(feld->mapTo(fenster, QPoint(0, 0)), feld->size());
    const int mitte = l.center().y();
    return l.left() < f.right() && mitte >= f.top() - 40 && mitte <= f.bottom();
}

QString Ort(const TForm* fenster, const QWidget* w)
{
    return fenster->objectName() + QLatin1Char('.') + w->objectName();
}

class Barrierefreiheit : public ProgrammTest {
protected:
    // Each window shown in turn, its accessible tree collected.
    template <class Pruefung>
    void FuerJedesFenster(Pruefung pruefe)
    {
        for (TForm* fenster : Dialoge()) {
            fenster->show();
            QApplication::processEvents();
            QAccessibleInterface* wurzel = QAccessible::queryAccessibleInterface(fenster);
            ASSERT_NE(wurzel, nullptr);
            std::vector<Knoten> elemente;
            Sammle(wurzel, elemente);
            pruefe(fenster, elemente);
            fenster->hide();
        }
    }
};

TEST_F(Barrierefreiheit, every_input_is_named_by_the_label_above_or_beside_it)
{
    QStringList fehler;
    FuerJedesFenster([&](TForm* fenster, const std::vector<Knoten>& elemente) {
        std::set<QWidget*> gefunden;
        for (const Knoten& e : elemente) {
            if (!IstEingabe(e.iface->role())) continue;
            gefunden.insert(e.widget);
            const QString name = Vorlesename(e);
            if (name.isEmpty()) {
                fehler << Ort(fenster, e.widget) + QStringLiteral(": no name");
                continue;
            }
            for (QLabel* label : Beschriftungen(e.iface)) {
                if (!StehtDavorOderDarueber(label, e.widget, fenster))
                    fehler << Ort(fenster, e.widget) + QStringLiteral(": named by ") + label->objectName() +
                                  QStringLiteral(", which is neither beside nor above it");
            }
        }
        // The walk must reach every field of the window (not of the windows it owns).
        for (QWidget* w : fenster->findChildren<QWidget*>()) {
            if (w->window() != fenster) continue;
            const bool feld =
                qobject_cast<QComboBox*>(w) != nullptr ||
                (qobject_cast<QLineEdit*>(w) != nullptr && qobject_cast<QComboBox*>(w->parentWidget()) == nullptr);
            if (feld && gefunden.count(w) == 0)
                fehler << Ort(fenster, w) + QStringLiteral(": not in the accessible tree");
        }
    });
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Barrierefreiheit, every_button_choice_and_picture_has_a_name)
{
    QStringList fehler;
    int bilder = 0;
    FuerJedesFenster([&](TForm* fenster, const std::vector<Knoten>& elemente) {
        for (const Knoten& e : elemente) {
            const QAccessible::Role rolle = e.iface->role();
            if (rolle == QAccessible::Graphic) ++bilder;
            const bool benennbar = rolle == QAccessible::PushButton || rolle == QAccessible::RadioButton ||
                                   rolle == QAccessible::CheckBox || rolle == QAccessible::Graphic;
            if (benennbar && e.iface->text(QAccessible::Name).trimmed().isEmpty())
                fehler << Ort(fenster, e.widget) + QStringLiteral(": no name");
        }
    });
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(bilder, 2) << "the banner of the main menu and the photo of the information window";
}

TEST_F(Barrierefreiheit, a_field_without_label_or_name_counts_as_unnamed)
{
    TForm* fenster = Dialoge().front();
    auto* ohne = new QLineEdit(fenster);
    auto* kombiniert = new QComboBox(fenster);
    kombiniert->setEditable(true);
    kombiniert->addItem(QStringLiteral("42"));
    auto* beschriftet = new QLineEdit(fenster);
    auto* label = new QLabel(QStringLiteral("Frage:"), fenster);
    label->setBuddy(beschriftet);
    for (QWidget* w : {static_cast<QWidget*>(ohne), static_cast<QWidget*>(kombiniert)}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(Vorlesename({iface, w}), QString()) << w->metaObject()->className();
    }
    EXPECT_EQ(Vorlesename({QAccessible::queryAccessibleInterface(beschriftet), beschriftet}), QStringLiteral("Frage:"));
}

}  // namespace
