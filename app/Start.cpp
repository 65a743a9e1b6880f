#include "app/Start.h"

#include "app/Unit1.h"
#include "app/Unit7.h"
#include "ui/Unit10.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <QIcon>

// The pictures live in this static library: register them, then give the
// program its icon.
static void LadeBilder()
{
    Q_INIT_RESOURCE(pictures);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/bilder/mainicon.bmp")));
}

void ErzeugeFenster()
{
    LadeBilder();
    Application->CreateForm(Hauptprogramm);
    Application->CreateForm(NMR_Strafe);
    Application->CreateForm(Physiotherapie);
    Application->CreateForm(Eingespieltheit);
    Application->CreateForm(Erfahrung);
    Application->CreateForm(Spielpraxis);
    Application->CreateForm(info);
    Application->CreateForm(Training);
    Application->CreateForm(Spezialpruefung);
    Application->CreateForm(Werbevertrag);
}

int StarteProgramm()
{
    TApplication anwendung;
    try {
        Application->Initialize();
        Application->SetTitle(QStringLiteral("RI-Razave"));
        ErzeugeFenster();
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e);
    }
    return 0;
}
