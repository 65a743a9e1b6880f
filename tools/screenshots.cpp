// Grabs every window of the program offscreen into PNG files for the README,
// each filled with an example a manager might type.
// Usage: screenshots <folder>
#include "Forms.h"
#include "app/Start.h"
#include "platform/Umwandlungen.h"
#include "support/Bedienung.h"
#include "ui/Unit10.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryFile>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

// Replaces the text of the field `feld` with `text`, typed, the focus in it.
void Tippe(TForm* form, const char* feld, const char* text)
{
    auto* edit = Element<QLineEdit>(form, feld);
    edit->setFocus();
    ::Leere(edit);
    ::Tippe(edit, QString::fromLatin1(text));
}

void Klicke(TForm* form, const char* knopf)
{
    ::Klicke(Element<QWidget>(form, knopf));
}

// Picks entry `index` of a drop-down box from its list.
void Waehle(TForm* form, const char* box, int index)
{
    ::Waehle(Element<QWidget>(form, box), index);
}

// Clicks item `index` of a radio group.
void WaehleIn(TForm* form, const char* gruppe, int index)
{
    ::Klicke(Element<TRadioGroup>(form, gruppe)->Button(index));
}

// What is typed and picked in each window before it is grabbed: an everyday
// example with its result on screen.
const std::map<QString, std::function<void(TForm*)>> beispiele = {
    {"NMR_Strafe",
     [](TForm* f) {
         Tippe(f, "Edit1", "123");
         Klicke(f, "Button1");
     }},
    {"Physiotherapie",
     [](TForm* f) {
         Tippe(f, "Edit1", "75");
         Klicke(f, "Button1");
     }},
    {"Eingespieltheit",
     [](TForm* f) {
         const char* werte[] = {"5", "2", "3", "1", "4", "24"};
         for (int i = 0; i < 6; ++i) Tippe(f, QStringLiteral("Edit%1").arg(i + 1).toLatin1().constData(), werte[i]);
         Klicke(f, "Button1");
     }},
    {"Erfahrung",
     [](TForm* f) {
         const char* werte[] = {"10", "3", "5", "2", "1"};
         for (int i = 0; i < 5; ++i) Tippe(f, QStringLiteral("Edit%1").arg(i + 1).toLatin1().constData(), werte[i]);
         Klicke(f, "Button1");
     }},
    {"Spielpraxis",
     [](TForm* f) {
         Tippe(f, "Edit1", "14");
         Klicke(f, "Button1");
         for (int i = 0; i < 10; ++i) Klicke(f, "Button2");
         Klicke(f, "RadioButton3");
         Klicke(f, "Button2");
     }},
    {"Training",
     [](TForm* f) {
         Waehle(f, "ComboBox1", 2);   // trainer 99
         Waehle(f, "ComboBox2", 6);   // age 23
         Waehle(f, "ComboBox3", 92);  // skill 92
         Klicke(f, "RadioButton2");
         Klicke(f, "Button1");
     }},
    {"Spezialpruefung",
     [](TForm* f) {
         Waehle(f, "ComboBox1", 2);
         Waehle(f, "ComboBox2", 62);
         Waehle(f, "ComboBox3", 55);
         Waehle(f, "ComboBox4", 71);
         Klicke(f, "Button1");
     }},
    {"Werbevertrag",
     [](TForm* f) {
         WaehleIn(f, "RGLigazugehorigkeit", 0);
         WaehleIn(f, "RGTeamanzahl", 0);
         WaehleIn(f, "RGWerbevertragswahl", 0);
         Waehle(f, "CoBTabellenplatz", 0);
         Waehle(f, "CoBErfolg", 0);
         const char* felder[] = {"EHeimpunkte", "EHeimtore", "EAuspunkte", "EAustore", "EStadiongroesse"};
         const char* werte[] = {"30", "40", "20", "25", "50000"};
         for (int i = 0; i < 5; ++i) Tippe(f, felder[i], werte[i]);
         WaehleIn(f, "RGStadionauslastung", 1);
         for (const char* titel : {"CBFairTeam", "CBTorschuetze", "CBVorlagen"}) Klicke(f, titel);
         Klicke(f, "BAuswertung");
     }},
    // The five contracts for the advertising example above, as "Verträge
    // vergleichen" shows them.
    {"Vertragsvergleich",
     [](TForm* f) {
         f->hide();
         BeiModal(
             f, [] { Werbevertrag->BVergleichClick(); }, [] {});
         f->show();
     }},
};

}  // namespace

int main(int argc, char** argv)
{
    // A screen on which every window fits as designed: on a smaller one a
    // window would scroll (offscreen's own screen is 800 x 600).
    QTemporaryFile bildschirm;
    if (!bildschirm.open() || bildschirm.write(R"({"screens": [{"width": 1920, "height": 1200}]})") < 0 ||
        !bildschirm.flush())
        return 1;
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + bildschirm.fileName().toStdString()).c_str(), 1);
    TQtAnwendung qt(argc, argv);
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    QDir().mkpath(ziel.path());

    TApplication anwendung;
    BereiteProgrammVor();
    FormatSettings.DecimalSeparator = ",";  // as on a German system
    // An example that raises a message box is a wrong example: say so, answer
    // it and go on rather than wait for a user who is not there.
    const Boxantworter antworter(
        [](const Meldung& box) { std::fprintf(stderr, "unexpected message box: %s\n", qPrintable(box.text)); });
    for (TForm* form : Dialoge()) {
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
