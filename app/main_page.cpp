// The page's entry. The browser's event loop runs on after main returns, so
// the application object lives as long as the page.
#include "app/Start.h"
#include "platform/Anwendung.h"

int main(int argc, char** argv)
{
    static rz::Sitzung sitzung(argc, argv, "org.rirazave.RIRazave");
    static TApplication anwendung;
    return StarteProgramm();
}
