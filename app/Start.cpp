#include "app/Start.h"

#include "platform/Fenster.h"

#include <string_view>

// Each window's header, one line per row of Fensterliste.def (made by the
// build).
#include "Fensterkoepfe.h"

void BereiteProgrammVor()
{
    Application->Initialize();
    Application->SetTitle("RI-Razave");
#define RZ_FENSTER(unit, klasse, name, ordner, knopf) Application->CreateForm(name);
#include "app/Fensterliste.def"
#undef RZ_FENSTER
    // The calculators keep their input: the windows of ui/ that the menu
    // opens (the comparison only shows the advertising window's).
#define RZ_FENSTER(unit, klasse, name, ordner, knopf)                                                                  \
    if (std::string_view(#ordner) == "ui" && !std::string_view(#knopf).empty()) name->MerkeEingaben();
#include "app/Fensterliste.def"
#undef RZ_FENSTER
}

int StarteProgramm()
{
    try {
        BereiteProgrammVor();
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e);
    }
    return 0;
}
