// The desktop's player of a differential run (tests/differential): plays a
// script of user actions (generator.py) on the real program, offscreen,
// through its widgets as a user would, and writes after every action what a
// user sees. The page's player (spieler.js) writes the same for the page.
//
//   differential_desktop SCRIPT.json [--voll] > STATES.jsonl
//
// One line per action: {"n": index, "getan": true|false, "z": [...]}: one
// state for each message box the action showed, taken while the box is open,
// then the state once it is done; each state as its hash, or with --voll as
// its text (the format is Zustand's, and spieler.js writes it alike). The
// decimal separator comes from the locale, as the program's does.
//
// A reload of the page, and a link opened in it, are nothing to the desktop,
// which goes on as it is; but the page loaded anew keeps no focus, so each
// window's focus here starts again where the window puts it when first
// shown. A link made here ("link" with "von": "desktop") is the window's
// Link(), written into the action's line as "link" for the page to open. A
// link that would not open (LinkFehler) is not made, on either side, and
// nothing is loaded anew.
#include "Forms.h"
#include "app/Start.h"
#include "support/Bedienung.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Control {
    QString name;
    QString art;
};

struct Fensterbild {
    QString name;
    std::vector<Control> controls;
};

// How a text reads in a state: quotes, bars, backslashes and line breaks
// escaped, so that a state is one line per control.
QString Esc(const QString& text)
{
    QString aus;
    aus.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"' || c == u'|')
            aus += u'\\', aus += c;
        else if (c == u'\n')
            aus += QStringLiteral("\\n");
        else
            aus += c;
    }
    return aus;
}

// A button's caption as it is shown: "&" marks the shortcut letter, "&&" is
// an ampersand.
QString OhneKuerzel(const QString& text)
{
    QString aus;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        aus += text[i];
    }
    return aus;
}

// Two 32-bit FNV-1a over the UTF-16 units, from two starting values; the
// page computes the same.
QString Hash(const QString& text)
{
    quint32 a = 0x811c9dc5U, b = 0x2f3c2e15U;
    for (const QChar c : text) {
        a = (a ^ c.unicode()) * 0x01000193U;
        b = (b ^ c.unicode()) * 0x01000193U;
    }
    return QStringLiteral("%1%2").arg(a, 8, 16, QLatin1Char('0')).arg(b, 8, 16, QLatin1Char('0'));
}

class Spieler : public QObject {
public:
    Spieler(const QJsonObject& skript, bool voll) : voll_(voll)
    {
        for (const QJsonValue f : skript[QStringLiteral("katalog")][QStringLiteral("fenster")].toArray()) {
            Fensterbild bild{f[QStringLiteral("name")].toString(), {}};
            for (const QJsonValue c : f[QStringLiteral("controls")].toArray())
                bild.controls.push_back({c[QStringLiteral("name")].toString(), c[QStringLiteral("art")].toString()});
            katalog_.push_back(std::move(bild));
        }
        aktionen_ = skript[QStringLiteral("aktionen")].toArray();
        stapel_ = {QStringLiteral("Hauptprogramm")};
    }

    void Start() { Plane(); }

private:
    // The actions run one per tick of a fresh single-shot timer, so that the
    // next one runs even while an action waits in a window's or a box's own
    // event loop (Qt fires no timer again inside its own handler).
    void Plane(int ms = 0)
    {
        if (geplant_) return;
        geplant_ = true;
        QTimer::singleShot(ms, this, [this] {
            geplant_ = false;
            Tick();
        });
    }

    void Tick()
    {
        if (ende_) return;
        // Inside the settling below, or an action still running with no new
        // window or box on top: not yet (it closed one, or spins the event
        // loop itself).
        QWidget* modal = QApplication::activeModalWidget();
        if (imTick_ || (!laufend_.empty() && (modal == nullptr || laufend_.back().contains(modal)))) {
            Plane(1);
            return;
        }
        imTick_ = true;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box != nullptr && box->isVisible()) {
            if (box != beantwortet_) {
                beantwortet_ = box;
                Beruhige();
                zustaende_.append(Zustand());
                Beantworte(box);
            }
            imTick_ = false;
            Plane();
            return;
        }
        // The first action too waits until the program is shown and active.
        Beruhige();
        if (aktuell_ >= 0) {
            zustaende_.append(Zustand());
            Schreibe();
        }
        if (++aktuell_ >= aktionen_.size()) {
            ende_ = true;
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return;
        }
        imTick_ = false;
        Plane();
        const QJsonObject aktion = aktionen_[aktuell_].toObject();
        antwort_ = aktion[QStringLiteral("antwort")].toString();
        laufend_.push_back(Sichtbar());
        getan_ = false;
        Tue(aktion);
        laufend_.pop_back();
    }

    // What the action set going (a window's activation, a selection made
    // after a pick) is done before a state is taken.
    static void Beruhige()
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    static QWidgetList Sichtbar()
    {
        QWidgetList sichtbar = QApplication::topLevelWidgets();
        sichtbar.removeIf([](const QWidget* w) { return !w->isVisible(); });
        return sichtbar;
    }

    void Beantworte(QMessageBox* box)
    {
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (antwort_ == QLatin1String("enter")) {
            QWidget* fokus = QApplication::focusWidget();
            QTest::keyClick(fokus != nullptr && fokus->window() == box ? fokus : box, Qt::Key_Return);
        } else if (ok != nullptr) {
            Klicke(ok);
        } else {
            box->reject();
        }
    }

    void Schreibe()
    {
        QJsonObject zeile{{QStringLiteral("n"), aktuell_}, {QStringLiteral("getan"), getan_}};
        QJsonArray z;
        for (const QString& zustand : zustaende_) z.append(voll_ ? zustand : Hash(zustand));
        zeile[QStringLiteral("z")] = z;
        if (!link_.isEmpty()) zeile[QStringLiteral("link")] = link_;
        link_.clear();
        const QByteArray text = QJsonDocument(zeile).toJson(QJsonDocument::Compact);
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
        std::fputc('\n', stdout);
        zustaende_.clear();
    }

    // The windows open now, in the order they were opened.
    void FolgeDenFenstern()
    {
        QStringList offen;
        for (TForm* f : Dialoge())
            if (f->isVisible()) offen << f->objectName();
        stapel_.removeIf([&](const QString& n) { return !offen.contains(n); });
        for (const QString& n : offen)
            if (!stapel_.contains(n)) stapel_ << n;
    }

    // The window a user can work in: the top one, if no box is open.
    TForm* Oben()
    {
        FolgeDenFenstern();
        TForm* oben = FensterNamens(stapel_.back());
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr ? modal != oben : oben != Application->MainForm()->Form()) return nullptr;
        return oben;
    }

    // The window `name`, if it is the one on top and not the main menu.
    TForm* ObenDasFenster(const QJsonValue& name)
    {
        TForm* form = Oben();
        if (form == nullptr || form->objectName() != name.toString() || form == Application->MainForm()->Form())
            return nullptr;
        return form;
    }

    // "W/C" or "W/Group/item": the control, if a user can reach it now.
    QWidget* Ziel(const QString& pfad)
    {
        const QStringList teile = pfad.split(u'/');
        TForm* form = Oben();
        if (form == nullptr || form->objectName() != teile[0]) return nullptr;
        QWidget* w = form->findChild<QWidget*>(teile.value(1));
        if (w != nullptr && teile.size() == 3) {
            auto* gruppe = qobject_cast<TRadioGroup*>(w);
            w = gruppe != nullptr ? gruppe->Button(teile[2].toInt()) : nullptr;
        }
        if (w == nullptr || !w->isVisibleTo(form) || !w->isEnabled()) return nullptr;
        return w;
    }

    // Does the action if a user could, and says so in getan_ before a window
    // or box it opens takes over.
    void Tue(const QJsonObject& a)
    {
        if (a.contains(QStringLiteral("lade_neu"))) {
            if (Oben() == nullptr) return;
            getan_ = true;
            FokusWieNeu();
            return;
        }
        if (a.contains(QStringLiteral("link"))) {
            TForm* form = ObenDasFenster(a[QStringLiteral("link")]);
            if (form == nullptr) return;
            // Only a calculator, which keeps its input, has a link.
            for (rz::Fenster* fenster : Application->Forms()) {
                if (fenster->Form() != form || !fenster->MerktEingaben()) continue;
                getan_ = true;
                if (!fenster->LinkFehler().empty()) return;
                if (a[QStringLiteral("von")].toString() == QLatin1String("desktop"))
                    link_ = QString::fromStdString(fenster->Link());
                FokusWieNeu();
            }
            return;
        }
        if (a.contains(QStringLiteral("schliesse"))) {
            TForm* form = ObenDasFenster(a[QStringLiteral("schliesse")]);
            if (form == nullptr) return;
            getan_ = true;
            SchliesseFenster(form);
            return;
        }
        if (a.contains(QStringLiteral("taste")) && !a.contains(QStringLiteral("in"))) {
            TForm* oben = Oben();
            if (oben == nullptr) return;
            getan_ = true;
            QWidget* fokus = QApplication::focusWidget();
            QTest::keyClick(fokus != nullptr ? fokus : oben, Taste(a[QStringLiteral("taste")].toString()));
            return;
        }
        QString pfad;
        for (const char* art : {"klicke", "tippe", "fuege", "waehle", "in"})
            if (a.contains(QLatin1String(art))) pfad = a[QLatin1String(art)].toString();
        QWidget* w = Ziel(pfad);
        if (w == nullptr) return;

        // An entry past the end of the list is there for no user.
        if (a.contains(QStringLiteral("waehle"))) {
            auto* box = qobject_cast<QComboBox*>(w);
            if (box == nullptr || a[QStringLiteral("eintrag")].toInt() >= box->count()) return;
        }
        getan_ = true;
        Bediene(w, a);
    }

    // Where a window puts the focus when first shown: the control its layout
    // names, else its first tab stop; none, the window itself.
    static QWidget* ErsterFokus(TForm* form)
    {
        const QString name = form->property("activeControl").toString();
        if (!name.isEmpty()) return form->findChild<QWidget*>(name);
        for (QWidget* w = form->nextInFocusChain(); w != nullptr && w != form; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->focusProxy() == nullptr &&
                w->isVisibleTo(form) && w->isEnabled() && w->window() == form)
                return w;
        return form;
    }

    // The focus as the page has it after loading anew: in every window where
    // the window puts it when first shown, in the top one at once.
    void FokusWieNeu()
    {
        FolgeDenFenstern();
        TForm* oben = FensterNamens(stapel_.back());
        for (TForm* form : Dialoge())
            if (form != oben) ErsterFokus(form)->setFocus(Qt::OtherFocusReason);
        ErsterFokus(oben)->setFocus(Qt::OtherFocusReason);
    }

    // The focused control as "W/C" ("W/Group/item", "Box/caption").
    QString Fokus() const
    {
        QWidget* w = QApplication::focusWidget();
        if (w == nullptr) return {};
        QWidget* fenster = w->window();
        if (qobject_cast<QMessageBox*>(fenster) != nullptr) {
            auto* knopf = qobject_cast<QAbstractButton*>(w);
            return QStringLiteral("Box/") + (knopf != nullptr ? OhneKuerzel(knopf->text()) : QString());
        }
        for (QWidget* teil = w; teil != nullptr && teil != fenster; teil = teil->parentWidget()) {
            if (auto* gruppe = qobject_cast<TRadioGroup*>(teil->parentWidget())) {
                for (int i = 0; TRadioButton* knopf = gruppe->Button(i); ++i)
                    if (knopf == teil)
                        return QStringLiteral("%1/%2/%3").arg(fenster->objectName(), gruppe->objectName()).arg(i);
            }
            for (const Fensterbild& bild : katalog_) {
                if (bild.name != fenster->objectName()) continue;
                for (const Control& c : bild.controls)
                    if (c.name == teil->objectName()) return fenster->objectName() + u'/' + c.name;
            }
        }
        return fenster->objectName() + u'/';
    }

    // Everything a user sees: the window on top, the focus, the open box, and
    // every open window's controls in the catalogue's order. A hidden
    // control shows nothing but that it is hidden.
    QString Zustand()
    {
        FolgeDenFenstern();
        QStringList zeilen;
        zeilen << QStringLiteral("oben ") + stapel_.back() << QStringLiteral("fokus ") + Fokus();
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible()) {
            QStringList knoepfe;
            for (QAbstractButton* k : box->buttons()) knoepfe << Esc(OhneKuerzel(k->text()));
            zeilen << QStringLiteral("box %1 | %2 | %3 | %4")
                          .arg(Esc(box->windowTitle()), Esc(box->text()),
                               box->icon() == QMessageBox::Critical ? QStringLiteral("fehler") : QString(),
                               knoepfe.join(u','));
        } else {
            zeilen << QStringLiteral("box -");
        }
        for (const QString& name : stapel_) {
            TForm* form = FensterNamens(name);
            zeilen << QStringLiteral("= %1 \"%2\"").arg(name, Esc(form->windowTitle()));
            for (const Fensterbild& bild : katalog_)
                if (bild.name == name)
                    for (const Control& c : bild.controls) zeilen << Zeile(form, c);
        }
        return zeilen.join(u'\n');
    }

    static QString Zeile(TForm* form, const Control& c)
    {
        QWidget* w = form->findChild<QWidget*>(c.name);
        if (w == nullptr) return c.name + QStringLiteral(" fehlt");
        if (!w->isVisibleTo(form)) return c.name + QStringLiteral(" verborgen");
        QString z = c.name + (w->isEnabled() ? QStringLiteral(" aktiv") : QStringLiteral(" inaktiv"));
        const auto zitat = [](const QString& t) { return QStringLiteral(" \"") + Esc(t) + u'"'; };
        if (auto* gruppe = qobject_cast<TRadioGroup*>(w)) {
            z += zitat(gruppe->title());
            for (int i = 0; TRadioButton* k = gruppe->Button(i); ++i) {
                if (!k->isVisibleTo(form)) {
                    z += QStringLiteral(" verborgen");
                    continue;
                }
                z += (k->isChecked() ? QStringLiteral(" (x)") : QStringLiteral(" ( )")) +
                     (k->isEnabled() ? QString() : QStringLiteral("~")) + zitat(OhneKuerzel(k->text()));
            }
        } else if (auto* box = qobject_cast<TComboBox*>(w)) {
            QStringList eintraege;
            for (int i = 0; i < box->count(); ++i) eintraege << Esc(box->itemText(i));
            z += zitat(box->Text()) + QStringLiteral(" #%1").arg(box->ItemIndex()) +
                 (box->Ungueltig() ? QStringLiteral(" ungueltig") : QString()) + QStringLiteral(" {") +
                 eintraege.join(u'|') + u'}';
        } else if (auto* tabelle = qobject_cast<TTabelle*>(w)) {
            for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
                QStringList zellen;
                for (int spalte = 0; spalte < tabelle->columnCount(); ++spalte)
                    zellen << (tabelle->Hervorgehoben(zeile, spalte) ? QStringLiteral("*") : QString()) +
                                  Esc(tabelle->Zelle(zeile, spalte));
                z += QStringLiteral(" [") + zellen.join(u'|') + u']';
            }
        } else if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
            z += zitat(OhneKuerzel(knopf->text()));
            if (knopf->isCheckable()) z += knopf->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        } else if (auto* gruppe = qobject_cast<QGroupBox*>(w)) {
            z += zitat(gruppe->title());
        } else if (auto* feld = qobject_cast<QLineEdit*>(w)) {
            z += zitat(feld->text());
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            z += zitat(label->text());
        }
        return z;
    }

    bool voll_ = false;
    std::vector<Fensterbild> katalog_;
    QJsonArray aktionen_;
    QStringList stapel_;
    qsizetype aktuell_ = -1;
    bool getan_ = false;
    QString antwort_;
    QString link_;  // the link this action made
    QStringList zustaende_;
    std::vector<QWidgetList> laufend_;  // the windows and boxes shown as each running action began
    QPointer<QMessageBox> beantwortet_;
    bool geplant_ = false;
    bool imTick_ = false;
    bool ende_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SCRIPT.json [--voll]\n", argv[0]);
        return 2;
    }
    TQtAnwendung qt(argc, argv);
    QFile datei(QString::fromLocal8Bit(argv[1]));
    if (!datei.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const QJsonObject skript = QJsonDocument::fromJson(datei.readAll()).object();
    const bool voll = argc > 2 && QByteArray(argv[2]) == "--voll";

    // The program's start, but the player drives the event loop.
    TApplication anwendung;
    BereiteProgrammVor();
    Application->MainForm()->Form()->show();
    Spieler spieler(skript, voll);
    spieler.Start();
    return QApplication::exec();
}
