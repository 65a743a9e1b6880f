// The floor Qt itself sets: a bare Qt Widgets program, built like ours, that
// creates a top-level dialog for each argument, one for each of our windows,
// and shows the first. Each argument describes one window: a number gives that many plain labels with a short text (the
// labels-only reference); "label=12,edit=1,combo=3,entries=119,radio=4,
// group=2,button=1,check=0" gives plain Qt controls of those kinds (the
// controls reference): editable combo boxes sharing the entries between them,
// radio buttons placed in the group boxes if there are any.
//   start_bare <window 1> ... <window N>

#include "Erstbild.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>
#include <vector>

namespace {

QRect Platz(int k)
{
    return QRect(8 + (k % 5) * 110, 8 + (k / 5) * 22, 100, 20);
}

void BaueLabels(QDialog* dialog, int anzahl)
{
    for (int k = 0; k < anzahl; ++k) {
        auto* label = new QLabel(QStringLiteral("Element %1").arg(k), dialog);
        label->setGeometry(8 + (k % 5) * 110, 8 + (k / 5) * 18, 100, 16);
    }
}

void BaueSteuerelemente(QDialog* dialog, const QString& beschreibung)
{
    QHash<QString, int> n;
    for (const QString& teil : beschreibung.split(QLatin1Char(','))) {
        const auto paar = teil.split(QLatin1Char('='));
        if (paar.size() == 2) n.insert(paar[0], paar[1].toInt());
    }
    int k = 0;
    for (int i = 0; i < n.value(QStringLiteral("label")); ++i)
        (new QLabel(QStringLiteral("Beschriftung %1").arg(i), dialog))->setGeometry(Platz(k++));
    for (int i = 0; i < n.value(QStringLiteral("edit")); ++i) (new QLineEdit(dialog))->setGeometry(Platz(k++));
    const int boxen = n.value(QStringLiteral("combo"));
    for (int i = 0; i < boxen; ++i) {
        auto* box = new QComboBox(dialog);
        box->setEditable(true);
        box->setGeometry(Platz(k++));
        const int eintraege =
            n.value(QStringLiteral("entries")) / boxen + (i < n.value(QStringLiteral("entries")) % boxen ? 1 : 0);
        for (int e = 0; e < eintraege; ++e) box->addItem(QString::number(e));
    }
    std::vector<QGroupBox*> gruppen;
    for (int i = 0; i < n.value(QStringLiteral("group")); ++i) {
        auto* gruppe = new QGroupBox(QStringLiteral("Gruppe %1").arg(i), dialog);
        gruppe->setGeometry(Platz(k++).adjusted(0, 0, 0, 60));
        k += 4;
        gruppen.push_back(gruppe);
    }
    for (int i = 0; i < n.value(QStringLiteral("radio")); ++i) {
        QWidget* eltern =
            gruppen.empty() ? static_cast<QWidget*>(dialog) : gruppen[static_cast<std::size_t>(i) % gruppen.size()];
        auto* radio = new QRadioButton(QStringLiteral("Wahl %1").arg(i), eltern);
        radio->setGeometry(gruppen.empty() ? Platz(k++)
                                           : QRect(4, 16 + (i / static_cast<int>(gruppen.size())) % 3 * 18, 90, 17));
    }
    for (int i = 0; i < n.value(QStringLiteral("button")); ++i)
        (new QPushButton(QStringLiteral("Knopf %1").arg(i), dialog))->setGeometry(Platz(k++));
    for (int i = 0; i < n.value(QStringLiteral("check")); ++i)
        (new QCheckBox(QStringLiteral("Haken %1").arg(i), dialog))->setGeometry(Platz(k++));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::vector<QDialog*> dialoge;
    for (int i = 1; i < argc; ++i) {
        auto* dialog = new QDialog;
        dialog->setWindowTitle(QStringLiteral("Fenster %1").arg(i));
        dialog->resize(560, 420);
        const QString beschreibung = QString::fromLocal8Bit(argv[i]);
        if (beschreibung.contains(QLatin1Char('='))) {
            BaueSteuerelemente(dialog, beschreibung);
        } else {
            BaueLabels(dialog, beschreibung.toInt());
        }
        dialoge.push_back(dialog);
    }
    if (dialoge.empty()) return 1;
    Erstbild waechter([&] { return static_cast<QWidget*>(dialoge.front()); });
    app.installEventFilter(&waechter);
    dialoge.front()->show();
    return app.exec();
}
