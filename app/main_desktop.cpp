// The desktop program's entry. The application object lives on main's stack
// for the run of the event loop.
#include "app/Start.h"
#include "platform/Anwendung.h"

int main(int argc, char** argv)
{
    rz::Sitzung sitzung(argc, argv, "org.rirazave.RIRazave");
    if (!sitzung.Bereit()) return 1;
    TApplication anwendung;
    return StarteProgramm();
}
