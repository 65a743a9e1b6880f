// The program's own start sequence (the same as app/main_desktop.cpp), stopped once
// the main menu has been drawn. With --zaehle it also prints, per window, its
// name, how many widgets it holds and how many controls of each kind.

#include "Erstbild.h"
#include "Zaehlung.h"

#include "Forms.h"
#include "app/Start.h"

#include <cstring>

int main(int argc, char** argv)
{
    const bool zaehlen = argc > 1 && std::strcmp(argv[1], "--zaehle") == 0;
    rz::Sitzung sitzung(argc, argv, "org.rirazave.RIRazave");
    if (!sitzung.Bereit()) return 1;
    TApplication anwendung;
    Erstbild waechter(
        [] {
            return Application != nullptr && Application->MainForm() != nullptr
                       ? static_cast<QWidget*>(Application->MainForm()->Form())
                       : nullptr;
        },
        [zaehlen] {
            if (!zaehlen) return;
            for (TForm* form : Dialoge())
                std::printf("fenster %s %lld %s\n", qPrintable(form->objectName()),
                            static_cast<long long>(EigeneWidgets(form).size()), qPrintable(ZaehleArten(form)));
        });
    qApp->installEventFilter(&waechter);
    return StarteProgramm();
}
