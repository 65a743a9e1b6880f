// Grabs every window of the program offscreen into PNG files for the README,
// each filled with an example a manager might type.
// Usage: screenshots <folder>
#include "app/Start.h"
#include "app/Unit1.h"
#include "platform/Conversions.h"
#include "platform/Forms.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <map>

namespace {

QWidget* Kind(TForm* form, const char* name)
{
    return form->findChild<QWidget*>(QString::fromLatin1(name));
}

void Tippe(TForm* form, const char* feld, const char* text)
{
    auto* edit = qobject_cast<QLineEdit*>(Kind(form, feld));
    if (edit == nullptr) return;
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(text));
}

void Klicke(TForm* form, const char* knopf)
{
    if (auto* b = qobject_cast<QAbstractButton*>(Kind(form, knopf))) b->click();
}

// What is typed into a window before it is grabbed.
const std::map<QString, std::function<void(TForm*)>> beispiele = {
    {"NMR_Strafe", [](TForm* f) { Tippe(f, "Edit1", "123"); Klicke(f, "Button1"); }},
};

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TQtApplication qt(argc, argv);
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    QDir().mkpath(ziel.path());

    TApplication anwendung;
    Application->Initialize();
    Application->SetTitle(QStringLiteral("RI-Razave"));
    FormatSettings.DecimalSeparator = ",";  // as on a German system
    ErzeugeFenster();
    for (TForm* form : Application->Forms()) {
        form->show();
        QApplication::processEvents();
        if (auto beispiel = beispiele.find(form->objectName()); beispiel != beispiele.end()) beispiel->second(form);
        QApplication::processEvents();
        const QString datei = ziel.filePath(form->objectName() + QStringLiteral(".png"));
        if (!form->grab().save(datei)) return 1;
        form->hide();
    }
    return 0;
}
