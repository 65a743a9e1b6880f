#include "app/Start.h"

#include "platform/Forms.h"

int main(int argc, char** argv)
{
    TQtApplication qt(argc, argv);
    // Ties the windows to the desktop entry (menu icon, task bar grouping).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.rirazave.RIRazave"));
    return StarteProgramm();
}
