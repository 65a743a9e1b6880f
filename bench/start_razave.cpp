// The program's own start sequence (the same as app/main.cpp), stopped once
// the main menu has been drawn. With --zaehle it also prints each window's
// name and how many widgets it holds.

#include "Erstbild.h"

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
                              std::printf("fenster %s %lld\n", qPrintable(form->objectName()),
                                          static_cast<long long>(form->findChildren<QWidget*>().size()));
                      });
    qt.installEventFilter(&waechter);
    return StarteProgramm();
}
