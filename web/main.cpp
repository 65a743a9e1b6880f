// The page's start sequence, as the desktop's: initialise, title, the ten
// windows, then show the main menu. The browser's event loop runs on after
// main returns; the application object lives as long as the page.
#include "app/Fensterliste.h"
#include "platform/Fenster.h"

int main()
{
    static TApplication anwendung;
    try {
        Application->Initialize();
        Application->SetTitle("RI-Razave");
        ErzeugeAlleFenster();
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e);
    }
    return 0;
}
