// Runs the real start sequence and leaves the program the way a user would:
// "beenden" presses "Beenden", "schliessen" closes the main window. The exit
// status is the program's; 3 means the loop ended without "Beenden" exiting.
#include "Forms.h"
#include "app/Start.h"
#include "app/Unit1.h"

#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const bool beenden = argc > 1 && std::strcmp(argv[1], "beenden") == 0;
    // As the program's main does it.
    rz::Sitzung sitzung(argc, argv, "org.rirazave.RIRazave");
    if (!sitzung.Bereit()) return 1;
    TApplication anwendung;
    QTimer::singleShot(200, [beenden] {
        if (beenden) {
            auto* knopf = Hauptprogramm->Form()->findChild<QPushButton*>(QStringLiteral("Button6"));
            QTest::mouseClick(knopf, Qt::LeftButton, Qt::NoModifier, knopf->rect().center());
        } else {
            Hauptprogramm->Form()->close();
        }
    });
    const int status = StarteProgramm();
    return beenden ? 3 : status;
}
