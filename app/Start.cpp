#include "app/Start.h"

#include "app/Fensterliste.h"
#include "platform/Forms.h"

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
    ErzeugeAlleFenster();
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
