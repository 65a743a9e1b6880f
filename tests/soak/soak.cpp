// A long random walk through every window, as a manager who types anything
// anywhere: texts from a hostile set into every edit and drop-down box, Enter,
// clicks on every enabled button, radio button, radio group item and check
// box (radio items also by arrow key and by a screen reader's action), picks from every list, closing and reopening,
// every message box answered. Seeded and reproducible:
//   RAZAVE_SOAK_SEED=<number>|random   (default 20261215)
//   RAZAVE_SOAK_ACTIONS=<count>        (default 2000)
//   RAZAVE_SOAK_STALL_SECONDS=<s>      (default 120: no progress for that long counts as a hang)
// After every action: no modal box left open, every error box is the
// conversion error for a text the window shows, and each window's state lies
// within its rules. After every reopening: every control shows what it
// showed when the window was closed (match practice: its entry mode).

#include "support/Fensterliste.h"
#include "support/ProgrammTest.h"

#include "core/Training.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Drives the program's windows with random input that depends only on a seed, and stops at the
// first broken rule. The test picks a window and Sitzung opens it from the main menu; inside the
// window's modal loop it alternates Aktion with PruefeNachAktion, then closes the window and keeps
// a snapshot for the next visit. Message boxes are answered by a helper in the meantime and
// collected, to be judged after the action that raised them. Random choices come from one
// generator, so adding, removing or reordering a draw changes the run that a seed stands for. A
// second thread watches the action counter and ends the process when it stands still.
std::uint64_t SeedAusUmgebung()
{
    const char* wert = std::getenv("RAZAVE_SOAK_SEED");
    if (wert == nullptr || *wert == '\0') return 20261215;
    if (std::string(wert) == "random") return std::random_device{}() * 0x100000000ULL + std::random_device{}();
    return std::strtoull(wert, nullptr, 10);
}

long ZahlAusUmgebung(const char* name, long vorgabe)
{
    // An empty variable counts as unset, so a script may pass it on blank and still get the
    // default.
    const char* wert = std::getenv(name);
    return wert != nullptr && *wert != '\0' ? std::strtol(wert, nullptr, 10) : vorgabe;
}

// Deterministic for a seed on every platform: no std:: distributions.
class Zufall {
public:
    // The C++ standard fixes the output sequence of mt19937_64, whereas its distributions may
    // differ between libraries.
    explicit Zufall(std::uint64_t seed) : rng_(seed) {}
    // Yields 0 to n - 1. For n of 1 or less it returns 0 without drawing, so a list with a single
    // element does not advance the generator.
    int Unter(int n) { return n <= 1 ? 0 : static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    // Prozent(15) is true for the draws 0 to 14. It draws even for 0 or 100, so changing a
    // percentage does not by itself shift the draws that follow.
    bool Prozent(int p) { return Unter(100) < p; }
    template <class T>
    const T& Eines(const QList<T>& liste)
    {
        // The list must not be empty, since Unter(0) gives 0 and there would be no element 0.
        // Callers check this first or fall back to another list.
        return liste[Unter(static_cast<int>(liste.size()))];
    }

private:
    std::mt19937_64 rng_;
};

// What a manager might type or paste, friendly or not.
QStringList FeindlicheTexte()
{
    // Entries are picked by index, so inserting or removing one changes the runs of existing
    // seeds. Many come in pairs around a limit, such as 2147483647 and 2147483648, the last value
    // a signed 32-bit integer holds and the first it does not.
    QStringList texte = {
        "",
        " ",
        "   ",
        "+",
        "-",
        "+-1",
        "--1",
        "0",
        "-0",
        "+0",
        "00",
        "1",
        "4",
        "5",
        "7",
        "17",
        "18",
        "20",
        "32",
        "42",
        "50",
        "59",
        "60",
        "69",
        "70",
        "71",
        "98",
        "99",
        "100",
        "-1",
        "-100",
        "500000",
        "500001",
        "2147483647",
        "-2147483648",
        "+2147483647",
        "2147483648",
        "-2147483649",
        "4294967295",
        "4294967296",
        "99999999999999999999",
        "$7FFFFFFF",
        "$80000000",
        "$FFFFFFFF",
        "$100000000",
        "$000000001",
        "0x1F",
        "0X7fffffff",
        "x10",
        "X",
        "$",
        "0x",
        "$-1",
        "-$1",
        " 12",
        "12 ",
        "1 2",
        "1e3",
        "1.5",
        "1,5",
        "12a",
        "0x1g",
        "abc",
        "Meister",
        "KVE",
        "Kapitän",
        "äöüß",
        "ÄÖÜ",
        "€",
        "😀",
        "👍🏽",
        "\t",
        "\u0001",
        "\u001b",
        "\u007f",
        "\u0663",
        "\uff15",
        "\u00a05",
        "e\u0301",
        "\u202e12",
        "'",
        "%s%n",
        "<b>fett</b>",
        "&&",
    };
    // The second text is a minus sign, 9,999 zeros and a 1: 10,001 characters whose value is just
    // -1. Being long does not make it too large, unlike the 10,000 nines. All four exceed 40
    // characters, so Aktion pastes them.
    texte << QString(10000, QLatin1Char('9')) << (QStringLiteral("-") + QString(9999, QLatin1Char('0')) + '1')
          << QString(300, QChar(0x00e4)) << QString(50, QLatin1Char(' ')) + "5";
    return texte;
}

// Pairs a box with the field texts of its own moment. By the time PruefeNachAktion looks at it,
// the handler may have changed or cleared the field that the error quotes.
struct Kasten {
    Meldung box;
    QStringList erlaubt;  // the texts a conversion error may quote at that moment
};

// Every control text of `form` a conversion error could legitimately quote:
// what an edit holds, what a drop-down box shows, its selected entry's text.
QStringList MoeglicheZitate(QWidget* form)
{
    // The empty text is allowed from the start, so an error quoting '' is accepted even when no
    // window is open.
    QStringList texte = {QString()};
    if (form == nullptr) return texte;
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) texte << edit->text();
    for (TComboBox* box : form->findChildren<TComboBox*>()) texte << box->currentText() << box->GewaehlterEintrag();
    return texte;
}

// A window that a window opens over itself (the contract comparison) is
// closed through its title bar once its own loop runs, and counted.
class Unterfensterwaechter : public QObject {
public:
    // Takes the address of the fixture's pointer, not its value, so the filter follows along as
    // windows open and close.
    explicit Unterfensterwaechter(QWidget* const* aktuellesFenster) : fenster_(aktuellesFenster) {}
    long geoeffnet = 0;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override
    {
        // The filter only watches. It returns false on every path, so the event still reaches its
        // window.
        if (event->type() != QEvent::Show) return false;
        // While no window is registered nothing is counted, which keeps the opening of the window
        // under test out of the count. That window and the main window are excluded by comparison
        // as well.
        if (auto* form = qobject_cast<TForm*>(objekt);
            form != nullptr && *fenster_ != nullptr && form != *fenster_ && form != Application->MainForm()->Form()) {
            ++geoeffnet;
            SchliesseWennModal(form);
        }
        return false;
    }

private:
    static void SchliesseWennModal(QPointer<TForm> form)
    {
        // The Show event arrives before the new window's own loop runs, so closing waits for the
        // event loop. If the window is not yet the active modal one, for instance because a box
        // lies over it, the timer is set again. It stops once the window is hidden or destroyed;
        // the QPointer then reads as null.
        QTimer::singleShot(0, [form] {
            if (!form || !form->isVisible()) return;
            if (QApplication::activeModalWidget() == form)
                form->close();
            else
                SchliesseWennModal(form);
        });
    }

    QWidget* const* fenster_;
};

// Everything a control shows, one line per control, in a fixed order.
QStringList Momentaufnahme(QWidget* form)
{
    QStringList zeilen;
    zeilen << QStringLiteral("window %1 at %2,%3 size %4x%5")
                  .arg(form->windowTitle())
                  .arg(form->x())
                  .arg(form->y())
                  .arg(form->width())
                  .arg(form->height());
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // Names beginning with "qt_" are those Qt gives to its internal child widgets. They and
        // nameless widgets are not part of what the window itself defines.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        // isVisibleTo(form) asks whether the control would show if the form did. With isVisible, a
        // snapshot taken after closing would list everything as hidden and could not be compared
        // with one from an open window.
        QString zeile = QStringLiteral("%1 %2 %3,%4 %5x%6 %7 %8")
                            .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                            .arg(w->x())
                            .arg(w->y())
                            .arg(w->width())
                            .arg(w->height())
                            .arg(w->isVisibleTo(form) ? "shown" : "hidden", w->isEnabled() ? "enabled" : "disabled");
        if (auto* label = qobject_cast<QLabel*>(w)) zeile += " text=" + label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) zeile += " text=" + edit->text();
        if (auto* knopf = qobject_cast<QAbstractButton*>(w))
            zeile += " text=" + knopf->text() + (knopf->isChecked() ? " checked" : "");
        if (auto* box = qobject_cast<QComboBox*>(w)) {
            QStringList eintraege;
            // All entries are recorded, not only the current one, so a list that was refilled
            // differently shows up even when the selection looks the same.
            for (int i = 0; i < box->count(); ++i) eintraege << box->itemText(i);
            zeile += QStringLiteral(" index=%1 text=%2 items=%3")
                         .arg(box->currentIndex())
                         .arg(box->currentText(), eintraege.join('|'));
        }
        if (auto* gruppe = qobject_cast<TRadioGroup*>(w)) {
            zeile += QStringLiteral(" index=%1").arg(gruppe->ItemIndex());
            // The loop ends at the first index for which Button returns null, so it needs no
            // separate item count.
            for (int i = 0; TRadioButton* item = gruppe->Button(i); ++i)
                zeile += item->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        }
        zeilen << zeile;
    }
    return zeilen;
}

QString ErsterUnterschied(const QStringList& vorher, const QStringList& nachher)
{
    // Runs to the longer of the two lists and fills the shorter with "(none)", so a control that
    // appeared or vanished counts as a difference. An empty result means that both are equal.
    for (qsizetype i = 0; i < std::max(vorher.size(), nachher.size()); ++i) {
        const QString a = i < vorher.size() ? vorher[i] : QStringLiteral("(none)");
        const QString b = i < nachher.size() ? nachher[i] : QStringLiteral("(none)");
        if (a != b) return "before: " + a.left(300) + "\n  after:  " + b.left(300);
    }
    return {};
}

// What a dying soak prints: the seed and the last actions. Written into a
// fixed buffer beforehand, so that a crash handler only has to write it out.
char Nachruf[8192] = "";

void SchreibeNachruf()
{
    // Runs inside signal handlers, where allocating memory or using stdio could deadlock, hence
    // the bare write of a finished buffer. Nothing useful could be done about a failed write, so
    // its result is dropped.
    const ssize_t n = write(STDERR_FILENO, Nachruf, strnlen(Nachruf, sizeof Nachruf));
    (void)n;
}

extern "C" void BeimAbsturz(int signal)
{
    SchreibeNachruf();
    // Restoring the default action before raising the signal again lets the process die of the
    // original signal, so whoever started it sees a crash and not a normal exit. With this handler
    // still installed, the second signal would only lead back here.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

class Soak : public ProgrammTest {
protected:
    void SetUp() override
    {
        ProgrammTest::SetUp();
        seed_ = SeedAusUmgebung();
        // Kept as a plain string for the command line in the reports, which the watchdog thread
        // also builds.
        programm_ = QCoreApplication::applicationFilePath().toStdString();
        ziel_ = ZahlAusUmgebung("RAZAVE_SOAK_ACTIONS", 2000);
        stillstand_ = ZahlAusUmgebung("RAZAVE_SOAK_STALL_SECONDS", 120);
        zufall_ = std::make_unique<Zufall>(seed_);
        texte_ = FeindlicheTexte();
        std::printf("soak: seed %llu, %ld actions\n", static_cast<unsigned long long>(seed_), ziel_);
        // Flushed at once, so the seed is on record even if the process later ends without
        // flushing its buffers.
        std::fflush(stdout);
        // Every box is answered as soon as its own loop runs.
        antworter_ = std::make_unique<Boxantworter>(
            [this](const Meldung& box) {
                // The quotable texts are gathered here, while the box is being handled, and not
                // later with the checks.
                kaesten_.push_back({box, MoeglicheZitate(offen_)});
            },
            std::chrono::milliseconds(0));
        waechter_ = std::make_unique<Unterfensterwaechter>(&offen_);
        qApp->installEventFilter(waechter_.get());
        // Installing returns the handler that was active before. QtMeldung passes messages on to
        // it and TearDown puts it back.
        vorherigerHandler_ = qInstallMessageHandler(&Soak::QtMeldung);
        // Started only after the seed, the program path and the time limit are set, because the
        // thread reads them without a lock.
        StarteWachhund();
        for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, BeimAbsturz);
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer ends the process by its own route after a finding, so the last actions
        // are printed through its callback as well.
        __sanitizer_set_death_callback(SchreibeNachruf);
#endif
    }

    void TearDown() override
    {
        {
            // The flag is set under the mutex. Otherwise the watchdog could test it, find it false
            // and begin to wait just after the notification had passed, which would delay the end
            // by up to a second.
            std::lock_guard<std::mutex> sperre(wachMutex_);
            wachEnde_ = true;
        }
        wachSignal_.notify_all();
        // The thread uses members of this fixture, so it has to finish before they go. Destroying
        // a std::thread that is still joinable would also terminate the program.
        if (wachhund_.joinable()) wachhund_.join();
        qInstallMessageHandler(vorherigerHandler_);
        qApp->removeEventFilter(waechter_.get());
        // The answerer's callback captures this fixture and writes to kaesten_, so it is dropped
        // before the base class tears down the rest.
        antworter_.reset();
        ProgrammTest::TearDown();
    }

    // A hang (an endless handler, a box nobody can answer) stops all progress:
    // say where it happened and end the process, since nothing else can.
    void StarteWachhund()
    {
        wachhund_ = std::thread([this] {
            // No counter value equals -1, so the first round records action 0 and starts the clock
            // there.
            long zuletzt = -1;
            auto seit = std::chrono::steady_clock::now();
            std::unique_lock<std::mutex> sperre(wachMutex_);
            // Wakes about once a second, or at once when TearDown signals the end. With the limit
            // at 120 seconds a hang is therefore reported roughly a second later at most.
            while (!wachSignal_.wait_for(sperre, std::chrono::seconds(1), [this] { return wachEnde_; })) {
                const long jetzt = fortschritt_.load();
                if (jetzt != zuletzt) {
                    zuletzt = jetzt;
                    seit = std::chrono::steady_clock::now();
                } else if (std::chrono::steady_clock::now() - seit > std::chrono::seconds(stillstand_)) {
                    std::fprintf(stderr, "soak HANG: no progress for %ld s at action %ld\n%s\n", stillstand_, jetzt,
                                 Wiederholung(jetzt).c_str());
                    std::fflush(stderr);
                    // _Exit runs no destructors and no exit handlers. An ordinary exit could get
                    // stuck on whatever the hanging main thread still holds.
                    std::_Exit(3);
                }
            }
        });
    }

    // Qt takes a plain function pointer here, so this method is static and so are the two members
    // it uses.
    static void QtMeldung(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
    {
        // Critical messages are only collected here; the next PruefeNachAktion turns them into a
        // failure. This happens before the filter below, so a critical message is kept even if it
        // is not printed.
        if (typ == QtCriticalMsg || typ == QtFatalMsg) kritisch_ << text;
        // The offscreen platform cannot raise windows or grab the keyboard for a list's popup.
        if (text.startsWith(QLatin1String("This plugin does not support"))) return;
        if (vorherigerHandler_ != nullptr) vorherigerHandler_(typ, kontext, text);
    }

    std::string Wiederholung(long aktion)
    {
        // Called from the watchdog as well as from the test's own thread, hence the lock around
        // the log.
        std::lock_guard<std::mutex> sperre(protokollMutex_);
        // The counter holds completed actions. If it stands at 41, the action in progress is the
        // 42nd, so a rerun needs a target of 42 to reach it. The target only limits the loops and
        // never enters a random choice, so the shorter run repeats the same steps.
        std::string text = "  reproduce: RAZAVE_SOAK_SEED=" + std::to_string(seed_) +
                           " RAZAVE_SOAK_ACTIONS=" + std::to_string(aktion + 1) + " " + programm_ + "\n  last actions:";
        for (const std::string& zeile : protokoll_) text += "\n    " + zeile;
        return text;
    }

    // Called before an action is carried out, so the last line in the log names the action during
    // which a crash or hang happened.
    void Protokolliere(const QString& was)
    {
        std::lock_guard<std::mutex> sperre(protokollMutex_);
        protokoll_.push_back(std::to_string(aktionen_) + " " +
                             (offen_ ? offen_->objectName() : "Hauptprogramm").toStdString() + ": " +
                             was.left(80).toStdString() + (was.size() > 80 ? "..." : ""));
        // Keeps the last 25 lines, which bounds both the report and the memory used in a long run.
        if (protokoll_.size() > 25) protokoll_.pop_front();
        if (gespraechig_) std::printf("%s\n", protokoll_.back().c_str());
        // The obituary is rebuilt in full each time, because a signal handler cannot safely
        // assemble strings. It does not use Wiederholung, which would lock the mutex already held
        // here and wait forever.
        std::string nachruf = "soak died at action " + std::to_string(aktionen_) + ", seed " + std::to_string(seed_) +
                              "\n  reproduce: RAZAVE_SOAK_SEED=" + std::to_string(seed_) +
                              " RAZAVE_SOAK_ACTIONS=" + std::to_string(aktionen_ + 1) + " " + programm_ +
                              "\n  last actions:";
        for (const std::string& zeile : protokoll_) nachruf += "\n    " + zeile;
        // snprintf cuts an overlong text to fit and still ends it with a zero byte, which
        // SchreibeNachruf relies on.
        std::snprintf(Nachruf, sizeof Nachruf, "%s\n", nachruf.c_str());
    }

    void Fehler(const QString& was)
    {
        // Reports only the first failure, since later ones may merely follow from it. The flag
        // then ends the loops in Sitzung and in the test, so the log still shows the steps that
        // led there.
        if (!fehler_)
            ADD_FAILURE() << "seed " << seed_ << ", action " << aktionen_ << ": " << was.toStdString() << "\n"
                          << Wiederholung(aktionen_);
        fehler_ = true;
    }

    // The controls a user can reach now, by kind.
    struct Bedienelemente {
        QList<QLineEdit*> edits;  // TEdit, and the edit part of each drop-down box
        QList<TComboBox*> boxen;
        QList<QAbstractButton*> knoepfe;  // buttons, radio buttons, radio group items, check boxes
        // A drop-down box appears here as the box, without its edit part. Aktion redirects the
        // Enter key to the edit itself.
        QList<QWidget*> alle;
    };

    static Bedienelemente Erreichbar(QWidget* form)
    {
        Bedienelemente e;
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled()) continue;
            if (auto* box = qobject_cast<TComboBox*>(w)) {
                e.boxen << box;
                // The box's edit is added here because the branch below takes only TEdit. A box
                // without an edit part contributes just itself.
                if (box->lineEdit() != nullptr) e.edits << box->lineEdit();
                e.alle << w;
            } else if (auto* edit = qobject_cast<TEdit*>(w)) {
                e.edits << edit;
                e.alle << w;
            } else if (qobject_cast<TButton*>(w) || qobject_cast<TRadioButton*>(w) || qobject_cast<TCheckBox*>(w)) {
                // The cast is unchecked and rests on the condition above: the three classes named
                // there must all derive from QAbstractButton.
                e.knoepfe << static_cast<QAbstractButton*>(w);
                e.alle << w;
            }
        }
        return e;
    }

    QString Text(QLineEdit* edit)
    {
        // Sometimes an entry of the box the edit belongs to, typed exactly.
        if (auto* box = qobject_cast<TComboBox*>(edit->parentWidget());
            box != nullptr && box->count() > 0 && zufall_->Prozent(40))
            return box->itemText(zufall_->Unter(box->count()));
        // With a plain edit and the setting at 30, about 30 % of the texts are hostile, 10.5 %
        // come from the branch for limits and large numbers, and the remaining 59.5 % are small
        // numbers.
        if (zufall_->Prozent(feindseligkeit_)) return zufall_->Eines(texte_);
        // Otherwise what a manager means to type: a number near the windows'
        // ranges, now and then one at the ends of what converts.
        if (zufall_->Prozent(15)) {
            static const QStringList grenzen = {"2147483647", "-2147483648", "+2147483647", "$7FFFFFFF", "$80000000",
                                                "$FFFFFFFF",  "0x7FFFFFFF",  "500000",      "500001",    "-1",
                                                "0"};
            if (zufall_->Prozent(50)) return zufall_->Eines(grenzen);
            if (zufall_->Prozent(50)) return QString::number(zufall_->Unter(600001));
            // Unter takes an int and cannot span 32 bits in one draw, so two halves are joined.
            // 32768 and 0 give $80000000, which is -2147483648. Two separate statements also fix
            // the order of the draws, which a single expression would leave to the compiler.
            const auto hoch = static_cast<std::uint32_t>(zufall_->Unter(65536));
            const auto tief = static_cast<std::uint32_t>(zufall_->Unter(65536));
            return QString::number(static_cast<std::int32_t>(hoch << 16 | tief));
        }
        // Gives -5 to 119, so values just outside a range such as 0 to 99 come up regularly.
        return QString::number(zufall_->Unter(125) - 5);
    }

    // One random action on the open window `form`.
    void Aktion(TForm* form)
    {
        const Bedienelemente e = Erreichbar(form);
        // One roll selects the kind of action: 30 % typing, 12 % Enter, 30 % buttons, 15 %
        // drop-down boxes and 13 % other keys. When a kind has no reachable control, the roll
        // falls through to the next that fits: a 10 in a window without edits becomes an Enter,
        // since 10 is also below 42.
        const int wahl = zufall_->Unter(100);
        if (wahl < 30 && !e.edits.isEmpty()) {
            QLineEdit* edit = zufall_->Eines(e.edits);
            const QString text = Text(edit);
            // Texts over 40 characters are always pasted, so 10,000 characters arrive as one
            // keystroke and not as 10,000.
            const bool einfuegen = text.size() > 40 || zufall_->Prozent(20);
            Protokolliere(QStringLiteral("%1 \"%2\" into %3")
                              .arg(einfuegen ? "paste" : "type", text,
                                   edit->parentWidget()->objectName() + "/" + edit->objectName()));
            // In 15 % of the cases the old content stays, so the new text mixes with it and forms
            // values that no list contains.
            if (!zufall_->Prozent(15)) Leere(edit);
            if (einfuegen) {
                QGuiApplication::clipboard()->setText(text);
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            } else {
                Tippe(edit, text);
            }
            // As often as not, the manager ends the entry with Enter.
            if (zufall_->Prozent(50)) {
                Protokolliere("  and Enter");
                QTest::keyClick(edit, Qt::Key_Return);
            }
        } else if (wahl < 42 && !e.alle.isEmpty()) {
            QWidget* ziel = zufall_->Eines(e.alle);
            if (auto* box = qobject_cast<TComboBox*>(ziel); box != nullptr && box->lineEdit() != nullptr)
                ziel = box->lineEdit();
            Protokolliere("Enter in " + ziel->objectName() + " of " + ziel->parentWidget()->objectName());
            // Qt reports the main Enter key as Key_Return and the one on the number pad as
            // Key_Enter. A handler that knows only one of them would go unnoticed without this
            // mix.
            QTest::keyClick(ziel, zufall_->Prozent(80) ? Qt::Key_Return : Qt::Key_Enter);
        } else if (wahl < 72 && !e.knoepfe.isEmpty()) {
            // Half the clicks go to push buttons, however many radio items a window has.
            QList<QAbstractButton*> auswahl;
            if (zufall_->Prozent(50))
                for (QAbstractButton* k : e.knoepfe)
                    if (qobject_cast<TButton*>(k) != nullptr) auswahl << k;
            // The narrower list stays empty when the coin says so or when the window has no push
            // button; both cases fall back to all buttons.
            QAbstractButton* knopf = zufall_->Eines(auswahl.isEmpty() ? e.knoepfe : auswahl);
            Protokolliere("click " + knopf->objectName() + " \"" + knopf->text() + "\" in " +
                          knopf->parentWidget()->objectName());
            // A radio item is also chosen as keyboard users and screen readers do.
            auto* radio = qobject_cast<TRadioButton*>(knopf);
            // For a radio item the roll means 20 % arrow key, 20 % screen reader, 45 % click and
            // 15 % space bar. For other buttons it is 85 % click and 15 % space bar.
            const int art = zufall_->Unter(100);
            if (radio != nullptr && art < 20) {
                const Qt::Key taste =
                    zufall_->Eines(QList<Qt::Key>{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right});
                Protokolliere(QStringLiteral("  by arrow key %1 from it").arg(taste, 0, 16));
                radio->setFocus();
                QTest::keyClick(radio, taste);
            } else if (radio != nullptr && art < 40) {
                Protokolliere("  by the screen reader's action");
                // The interface belongs to Qt and is not deleted here. It can be null, and so can
                // its action part, so both are tested before use.
                QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(radio);
                if (zugang == nullptr || zugang->actionInterface() == nullptr)
                    Fehler("a radio item offers no action");
                else
                    zugang->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            } else if (art < 85) {
                Klicke(knopf);
            } else {
                knopf->setFocus();
                QTest::keyClick(knopf, Qt::Key_Space);
            }
        } else if (wahl < 87 && !e.boxen.isEmpty()) {
            TComboBox* box = zufall_->Eines(e.boxen);
            // An empty box goes straight to the keys, since && skips the second test. That also
            // saves a draw.
            if (box->count() > 0 && zufall_->Prozent(75)) {
                const int index = zufall_->Unter(box->count());
                Protokolliere(
                    QStringLiteral("pick %1 \"%2\" in %3").arg(index).arg(box->itemText(index), box->objectName()));
                Waehle(box, index);
            } else {
                const Qt::Key taste = zufall_->Eines(
                    QList<Qt::Key>{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End});
                Protokolliere(QStringLiteral("key %1 in %2").arg(taste, 0, 16).arg(box->objectName()));
                QTest::keyClick(box->lineEdit() != nullptr ? static_cast<QWidget*>(box->lineEdit()) : box, taste);
            }
        } else if (!e.alle.isEmpty()) {
            // Reached by rolls from 87 upwards and by those that found no fitting control. Escape
            // is among these keys on purpose: the check that follows demands that the window is
            // still open.
            QWidget* ziel = zufall_->Eines(e.alle);
            const Qt::Key taste =
                zufall_->Eines(QList<Qt::Key>{Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Delete});
            Protokolliere(QStringLiteral("key %1 in %2").arg(taste, 0, 16).arg(ziel->objectName()));
            ziel->setFocus();
            QTest::keyClick(ziel, taste);
        } else {
            Protokolliere("nothing to do");
        }
    }

    // Checked after every action while `form` is open.
    void PruefeNachAktion(TForm* form)
    {
        QWidget* modal = QApplication::activeModalWidget();
        // After an action the window itself must be on top again. A box left unanswered, or a
        // window that closed on its own, shows up here as a different modal widget or as none.
        if (modal != form)
            Fehler(QStringLiteral("the active modal window is %1, not %2")
                       .arg(modal ? QString::fromLatin1(modal->metaObject()->className()) + " " + modal->windowTitle()
                                  : "none",
                            form->objectName()));
        if (!form->isVisible()) Fehler(form->objectName() + " closed without its title bar");
        // The quoted text may contain line breaks, so the dot has to match them too. The group is
        // greedy and anchored by the fixed ending: for the typed text ' the message starts with
        // three quotes, and the middle one is captured.
        static const QRegularExpression konvertierung(QStringLiteral("^'(.*)' ist kein gültiger Integerwert\\.$"),
                                                      QRegularExpression::DotMatchesEverythingOption);
        for (const Kasten& k : kaesten_) {
            // Boxes without an icon are the program's ordinary messages, so only an empty text or
            // caption counts against them.
            if (k.box.icon == QMessageBox::NoIcon) {
                if (k.box.text.isEmpty() || k.box.caption.isEmpty()) Fehler("a message box without text or caption");
                continue;
            }
            // Any box with an icon must be the conversion error in full: critical icon, the
            // program's caption and the fixed sentence. Only then is the quoted text compared with
            // the fields recorded for that box.
            const QRegularExpressionMatch treffer = konvertierung.match(k.box.text);
            if (k.box.icon != QMessageBox::Critical || !treffer.hasMatch() ||
                k.box.caption != QStringLiteral("RI-Razave"))
                Fehler(QStringLiteral("unexpected box \"%1\" (caption \"%2\", icon %3): an exception escaped a handler")
                           .arg(k.box.text.left(200), k.box.caption)
                           .arg(k.box.icon));
            else if (!k.erlaubt.contains(treffer.captured(1)))
                Fehler("the conversion error quotes a text no field shows: " + treffer.captured(1).left(200));
        }
        kaestenGesamt_ += static_cast<long>(kaesten_.size());
        // Cleared after judging, so that a box is charged to the action that raised it and not to
        // the next one.
        kaesten_.clear();
        if (!kritisch_.isEmpty()) Fehler("Qt reported: " + kritisch_.join("; "));
        PruefeZustaende();
    }

    // Each window's state within the ranges its rules give.
    void PruefeZustaende()
    {
        // All four states are checked after each action, whichever window is open, so a handler
        // that disturbs another window is caught at once and not on the next visit.
        const TSpielpraxisZustand& s = Spielpraxis->Zustand;
        if (s.spielpraxis < 0 || s.spielpraxis > 100)
            Fehler(QStringLiteral("match practice %1 outside 0..100").arg(s.spielpraxis));
        auto* schritt = Spielpraxis->Form()->findChild<QWidget*>(QStringLiteral("Button2"));
        // This button tells the two modes apart: visible means stepping, where a target from 1 to
        // 70 must exist and the current ZAT may not pass it. Otherwise the state must hold the
        // starting values ZAT 1 and 100 %. isVisibleTo makes the test work while the window is
        // closed.
        if (schritt != nullptr && schritt->isVisibleTo(Spielpraxis->Form())) {
            if (s.zielZat < 1 || s.zielZat > 70 || s.aktuellerZat < 1 || s.aktuellerZat > s.zielZat)
                Fehler(QStringLiteral("match practice at ZAT %1 of target %2").arg(s.aktuellerZat).arg(s.zielZat));
            const QString zat = Spielpraxis->Form()->findChild<QLabel*>(QStringLiteral("Label5"))->text();
            const QString prozent = Spielpraxis->Form()->findChild<QLabel*>(QStringLiteral("Label8"))->text();
            // The labels are compared with the state as text, so a handler that changes one
            // without updating the other is noticed.
            if (zat != QString::number(s.aktuellerZat) || prozent != QString::number(s.spielpraxis))
                Fehler(QStringLiteral("match practice shows ZAT %1 and %2 %, holds %3 and %4")
                           .arg(zat, prozent)
                           .arg(s.aktuellerZat)
                           .arg(s.spielpraxis));
            int gewaehlt = 0;
            for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"})
                gewaehlt += Spielpraxis->Form()->findChild<QAbstractButton*>(QLatin1String(name))->isChecked() ? 1 : 0;
            if (gewaehlt != 1) Fehler(QStringLiteral("match practice has %1 kinds of match selected").arg(gewaehlt));
        } else if (s.aktuellerZat != 1 || s.spielpraxis != 100) {
            Fehler(QStringLiteral("match practice entry mode holds ZAT %1 and %2 %")
                       .arg(s.aktuellerZat)
                       .arg(s.spielpraxis));
        }

        const TTrainingZustand& t = Training->Zustand;
        const bool trainerOk =
            t.trainerSkill == 0 || t.trainerSkill == 20 || t.trainerSkill == 60 || t.trainerSkill == 99;
        const bool alterOk = t.alter == 0 || (t.alter >= 17 && t.alter <= 32);
        // Besides the fixed ranges, the values must stay below the constants from the core, so the
        // test also fails if those shrink and the ranges here no longer match.
        if (!trainerOk || !alterOk || t.skill < 0 || t.skill > 99 || t.skill >= TrainingSkills ||
            t.alter >= TrainingAlter || t.trainerSkill >= TrainingTrainerSkills)
            Fehler(QStringLiteral("training holds trainer %1, age %2, skill %3")
                       .arg(t.trainerSkill)
                       .arg(t.alter)
                       .arg(t.skill));
        const QString chance = Training->Form()->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text();
        // One or two digits, a point and two decimals: 9.34 and 99.00 fit, while 100.00 and a
        // decimal comma do not. An empty field is accepted before the pattern is applied.
        static const QRegularExpression format(QStringLiteral("^\\d{1,2}\\.\\d\\d$"));
        if (!chance.isEmpty() &&
            (!format.match(chance).hasMatch() || chance.toDouble() < 9.34 || chance.toDouble() > 99.0))
            Fehler("training shows the chance " + chance);

        const TWerbevertragZustand& w = Werbevertrag->Zustand;
        // Converted to a number so that a value outside the named successes can be detected as
        // well.
        const int erfolg = static_cast<int>(w.saisonerfolg);
        if (w.liga < 1 || w.liga > 3 || (w.teamanzahl != 10 && w.teamanzahl != 18 && w.teamanzahl != 20) ||
            w.vertrag < 1 || w.vertrag > 5 || w.tabellenplatz < 0 || w.tabellenplatz > 20 || erfolg < 0 || erfolg > 6)
            Fehler(
                QStringLiteral("advertising contract holds league %1, %2 teams, contract %3, position %4, success %5")
                    .arg(w.liga)
                    .arg(w.teamanzahl)
                    .arg(w.vertrag)
                    .arg(w.tabellenplatz)
                    .arg(erfolg));
        auto* liga = Werbevertrag->Form()->findChild<TRadioGroup*>(QStringLiteral("RGLigazugehorigkeit"));
        auto* teams = Werbevertrag->Form()->findChild<TRadioGroup*>(QStringLiteral("RGTeamanzahl"));
        auto* vertrag = Werbevertrag->Form()->findChild<TRadioGroup*>(QStringLiteral("RGWerbevertragswahl"));
        auto* plaetze = Werbevertrag->Form()->findChild<TComboBox*>(QStringLiteral("CoBTabellenplatz"));
        auto* erfolge = Werbevertrag->Form()->findChild<TComboBox*>(QStringLiteral("CoBErfolg"));
        // State and controls must agree. Leagues and contracts count from 1 but items from 0, so
        // league 1 is item 0. The drop-down lists depend on the choices: as many positions as
        // teams, and five successes in league 1 but three in the others.
        if (liga->ItemIndex() != w.liga - 1 || vertrag->ItemIndex() != w.vertrag - 1 ||
            teams->Items().value(teams->ItemIndex()) != QString::number(w.teamanzahl) ||
            plaetze->count() != w.teamanzahl || erfolge->count() != (w.liga == 1 ? 5 : 3))
            Fehler(QStringLiteral(
                       "advertising contract shows league item %1, team item %2, contract item %3, %4 positions, "
                       "%5 successes for league %6, %7 teams, contract %8")
                       .arg(liga->ItemIndex())
                       .arg(teams->ItemIndex())
                       .arg(vertrag->ItemIndex())
                       .arg(plaetze->count())
                       .arg(erfolge->count())
                       .arg(w.liga)
                       .arg(w.teamanzahl)
                       .arg(w.vertrag));

        const TSpezialpruefungZustand& p = Spezialpruefung->Zustand;
        if (p.faehigkeit < 0 || p.faehigkeit > 7 || p.wert1 < 0 || p.wert1 > 99 || p.wert2 < 0 || p.wert2 > 99 ||
            p.wert3 < 0 || p.wert3 > 99)
            Fehler(QStringLiteral("special-ability check holds ability %1, values %2, %3, %4")
                       .arg(p.faehigkeit)
                       .arg(p.wert1)
                       .arg(p.wert2)
                       .arg(p.wert3));
    }

    void PruefeEingabemodus()
    {
        const auto sichtbar = [](const char* name) {
            return Spielpraxis->Form()->findChild<QWidget*>(QLatin1String(name))->isVisibleTo(Spielpraxis->Form());
        };
        const bool eingabe = sichtbar("Label3") && sichtbar("Edit1") && sichtbar("Button1");
        // Joined with "or", whereas the entry controls are joined with "and": a single leftover
        // control from the step mode is enough to fail.
        const bool schritt = sichtbar("Label4") || sichtbar("Label5") || sichtbar("Label7") || sichtbar("Label8") ||
                             sichtbar("Label9") || sichtbar("RadioButton1") || sichtbar("RadioButton2") ||
                             sichtbar("RadioButton3") || sichtbar("Button2");
        if (!eingabe || schritt ||
            !Spielpraxis->Form()->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text().isEmpty() ||
            Spielpraxis->Zustand.aktuellerZat != 1 || Spielpraxis->Zustand.spielpraxis != 100)
            Fehler("match practice did not reopen in its entry mode");
    }

    // One showing of `form` from the main menu: random actions, then closing
    // through the title bar.
    void Sitzung(TForm* form, TButton* menueknopf)
    {
        // The inner draw sets the limit and the outer one the length: mostly 1 to 25 actions, in a
        // fifth of the visits up to 200.
        const int laenge = 1 + zufall_->Unter(zufall_->Prozent(20) ? 200 : 25);
        // Some visits are careful, some careless, some plain hostile.
        feindseligkeit_ = zufall_->Eines(QList<int>{5, 30, 70});
        const auto oeffnen = [&] {
            Klicke(menueknopf);
            QApplication::processEvents();
        };
        // Looked for at every turn of the window's loop: a soak opens thousands.
        const bool gelaufen = BeiModal(
            form, oeffnen,
            [&] {
                // Set before anything else in the visit, because the log, the box records and the
                // filter for windows on top all read it.
                offen_ = form;
                Protokolliere("opened");
                const QStringList jetzt = Momentaufnahme(form);
                // The first visit to a window has nothing to compare with. Later ones are held
                // against the snapshot taken right after the last closing.
                if (auto alt = geschlossen_.find(form); alt != geschlossen_.end()) {
                    const QString unterschied = ErsterUnterschied(alt->second, jetzt);
                    if (!unterschied.isEmpty())
                        Fehler(form->objectName() + " shows something else after reopening:\n  " + unterschied);
                }
                if (form == Spielpraxis->Form()) PruefeEingabemodus();
                // Tests the overall target and the failure flag as well, so a visit can end early
                // and still closes its window properly below.
                for (int i = 0; i < laenge && aktionen_ < ziel_ && !fehler_; ++i) {
                    Aktion(form);
                    QApplication::processEvents();
                    ++jeFenster_[form->objectName()];
                    // Counted before the check, so a failure found there carries the number of
                    // completed actions, including the one that caused it.
                    ++aktionen_;
                    fortschritt_.store(aktionen_);
                    PruefeNachAktion(form);
                }
                const QStringList vorDemSchliessen = Momentaufnahme(form);
                Protokolliere("close");
                form->close();
                geschlossen_[form] = Momentaufnahme(form);
                // Match practice is exempt because it returns to its entry mode and so may change
                // on closing. Its snapshot from after the closing is still kept and compared on
                // the next visit.
                if (form != Spielpraxis->Form()) {
                    const QString unterschied = ErsterUnterschied(vorDemSchliessen, geschlossen_[form]);
                    if (!unterschied.isEmpty()) Fehler(form->objectName() + " changed when closed:\n  " + unterschied);
                }
                // From here on windows that appear are no longer counted or closed by the filter,
                // until the next visit registers its own.
                offen_ = nullptr;
            },
            std::chrono::milliseconds(0));
        // Counted even if the window never opened, so the watchdog sees progress between visits.
        // The total can therefore end one above the target.
        ++aktionen_;  // the opening and closing
        fortschritt_.store(aktionen_);
        if (!gelaufen) Fehler(menueknopf->text() + " did not open " + form->objectName());
        if (QApplication::activeModalWidget() != nullptr) Fehler(form->objectName() + " is still open after closing");
    }

    std::uint64_t seed_ = 0;
    std::string programm_;
    long ziel_ = 0;
    long stillstand_ = 120;
    long aktionen_ = 0;
    long kaestenGesamt_ = 0;
    bool fehler_ = false;
    int feindseligkeit_ = 30;  // percent of texts taken from the hostile set
    // Switched on by the mere presence of the variable, whatever its value, even an empty one.
    bool gespraechig_ = std::getenv("RAZAVE_SOAK_VERBOSE") != nullptr;
    std::unique_ptr<Zufall> zufall_;
    QStringList texte_;
    std::unique_ptr<Boxantworter> antworter_;
    std::vector<Kasten> kaesten_;
    std::unique_ptr<Unterfensterwaechter> waechter_;
    QWidget* offen_ = nullptr;
    // Keyed by pointer, whose order varies between runs. That is harmless as long as the map is
    // only searched and never walked through.
    std::map<TForm*, QStringList> geschlossen_;
    std::map<QString, long> jeFenster_;

    std::mutex protokollMutex_;
    std::deque<std::string> protokoll_;
    // The copy of aktionen_ that the watchdog may read. aktionen_ itself is not atomic and belongs
    // to the test's thread.
    std::atomic<long> fortschritt_{0};
    std::thread wachhund_;
    std::mutex wachMutex_;
    std::condition_variable wachSignal_;
    bool wachEnde_ = false;

    static inline QStringList kritisch_;
    static inline QtMessageHandler vorherigerHandler_ = nullptr;
};

TEST_F(Soak, random_user_actions_never_crash_hang_or_break_a_window)
{
    Application->MainForm()->Form()->show();
    QApplication::processEvents();
    // The windows the main menu opens, each with its button, from the table
    // of the windows.
    std::vector<std::pair<TForm*, TButton*>> fenster;
    // Rows without a button name are windows the main menu does not open, so they are left out
    // here.
    for (const Fensterzeile& zeile : Fensterliste())
        if (*zeile.knopf != '\0')
            fenster.emplace_back(zeile.fenster->Form(), Element<TButton>(Hauptprogramm->Form(), zeile.knopf));
    // Windows are picked by index below, so the order in the table must not influence what a seed
    // does.
    std::sort(fenster.begin(), fenster.end(), [](const auto& a, const auto& b) {
        return a.first->objectName() < b.first->objectName();  // a fixed order for the seed
    });

    QElapsedTimer uhr;
    uhr.start();
    while (aktionen_ < ziel_ && !fehler_) {
        // The index is drawn anew for every visit, so the same window may come up twice in a row,
        // which tests reopening with nothing in between.
        const auto& [form, knopf] = fenster[static_cast<std::size_t>(zufall_->Unter(static_cast<int>(fenster.size())))];
        Sitzung(form, knopf);
    }
    std::printf("soak: %ld actions in %.1f s, %ld message boxes answered, %ld comparisons opened, seed %llu\n",
                aktionen_, static_cast<double>(uhr.elapsed()) / 1000.0, kaestenGesamt_, waechter_->geoeffnet,
                static_cast<unsigned long long>(seed_));
    std::printf("  actions per window:");
    for (const auto& [name, anzahl] : jeFenster_) std::printf(" %s %ld", qPrintable(name), anzahl);
    std::printf("\n");
    Application->MainForm()->Form()->hide();
}

}  // namespace
