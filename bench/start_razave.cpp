// The program's own start sequence (the same as app/main.cpp), stopped once
// the main menu has been drawn. With --zaehle it also prints, per window, its
// name, how many widgets it holds and how many controls of each kind.

#include "Erstbild.h"
#include "Zaehlung.h"

#include "app/Start.h"
#include "platform/Forms.h"

#include <cstring>

int main(int argc, char** argv)
{
    const bool zaehlen = argc > 1 && std::strcmp(argv[1], "--zaehle") == 0;
    TQtApplication qt(argc, argv);
    Erstbild waechter([] { return Application != nullptr ? static_cast<QWidget*>(Application->MainForm()) : nullptr; },
                      [zaehlen] {
                          if (!zaehlen) return;
                          for (TForm* form : Application->Forms())
                              std::printf("fenster %s %lld %s\n", qPrintable(form->objectName()),
                                          static_cast<long long>(EigeneWidgets(form).size()),
                                          qPrintable(ZaehleArten(form)));
                      });
    qt.installEventFilter(&waechter);
    return StarteProgramm();
}
