// The floor Qt itself sets: a bare Qt Widgets program, built like ours, that
// creates ten top-level dialogs holding the given numbers of plain child
// widgets (labels with a short text) and shows the first.
//   start_bare <children of window 1> ... <children of window 10>

#include "Erstbild.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::vector<QDialog*> dialoge;
    for (int i = 1; i < argc; ++i) {
        auto* dialog = new QDialog;
        dialog->setWindowTitle(QStringLiteral("Fenster %1").arg(i));
        dialog->resize(560, 420);
        const int kinder = std::atoi(argv[i]);
        for (int k = 0; k < kinder; ++k) {
            auto* label = new QLabel(QStringLiteral("Element %1").arg(k), dialog);
            label->setGeometry(8 + (k % 5) * 110, 8 + (k / 5) * 18, 100, 16);
        }
        dialoge.push_back(dialog);
    }
    if (dialoge.empty()) return 1;
    Erstbild waechter([&] { return static_cast<QWidget*>(dialoge.front()); });
    app.installEventFilter(&waechter);
    dialoge.front()->show();
    return app.exec();
}
