// One click of each calculator's main handler, through the same dispatch a
// real click takes, on the program's own windows (offscreen unless a platform
// is named), and the fill of the training table. The "+Zeichnen" variants
// also redraw the whole window after each click. The "+Klick" variants click
// the button itself, so that the window notes the click as a step of its
// input first, as it keeps it; "+Klick ohne Merken" does so with the keeping
// switched off, which shows what the keeping costs a click.

#include "Forms.h"
#include "app/Start.h"
#include "core/Training.h"
#include "support/Bedienung.h"
#include "ui/Unit10.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

// What the user types into the field `name` of `form`, replacing its text.
void Text(QWidget* form, const char* name, const char* text)
{
    auto* feld = Element<TEdit>(form, name);
    Leere(feld);
    Tippe(feld, QString::fromUtf8(text));
}

// The user's pick of entry `index` of the drop-down box `name` of `form`.
void Eintrag(QWidget* form, const char* name, int index)
{
    Waehle(Element<TComboBox>(form, name), index);
}

enum class Weg { Handler, Zeichnen, Klick, KlickOhneMerken };

void Registriere(const std::string& name, rz::Fenster* fenster, const char* knopf,
                 const std::function<void()>& vorbereiten, const std::function<void()>& handler)
{
    TForm* form = fenster->Form();
    auto lauf = [=](benchmark::State& state, Weg weg) {
        const bool zeichnen = weg == Weg::Zeichnen;
        fenster->MerkeEingaben(weg != Weg::KlickOhneMerken);
        form->show();
        QApplication::processEvents();
        vorbereiten();
        auto* button = Element<QAbstractButton>(form, knopf);
        const auto klick = [&] {
            if (weg == Weg::Klick || weg == Weg::KlickOhneMerken)
                button->click();
            else
                FuehreAus(handler);
        };
        // A benchmark must not wait for a box in its loop: one click first,
        // any box it shows answered at once.
        if (!BeantworteBoxen(klick).empty()) {
            state.SkipWithError("the click shows a message box");
            return;
        }
        for (auto _ : state) {
            klick();
            if (zeichnen) form->repaint();
        }
        form->hide();
        fenster->MerkeEingaben(true);
    };
    benchmark::RegisterBenchmark(name.c_str(), lauf, Weg::Handler)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((name + "+Zeichnen").c_str(), lauf, Weg::Zeichnen)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((name + "+Klick").c_str(), lauf, Weg::Klick)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((name + "+Klick ohne Merken").c_str(), lauf, Weg::KlickOhneMerken)
        ->Unit(benchmark::kMicrosecond);
}

void RegistriereAlle()
{
    Registriere(
        "NMR_Strafe.Button1Click", NMR_Strafe, "Button1", [] { Text(NMR_Strafe->Form(), "Edit1", "50000"); },
        [] { NMR_Strafe->Button1Click(); });
    Registriere(
        "Physiotherapie.Button1Click", Physiotherapie, "Button1", [] { Text(Physiotherapie->Form(), "Edit1", "75"); },
        [] { Physiotherapie->Button1Click(); });
    Registriere(
        "Eingespieltheit.Button1Click", Eingespieltheit, "Button1",
        [] {
            for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"})
                Text(Eingespieltheit->Form(), name, "12");
        },
        [] { Eingespieltheit->Button1Click(); });
    Registriere(
        "Erfahrung.Button1Click", Erfahrung, "Button1",
        [] {
            Text(Erfahrung->Form(), "Edit1", "50");
            for (const char* name : {"Edit2", "Edit3", "Edit4", "Edit5"}) Text(Erfahrung->Form(), name, "7");
        },
        [] { Erfahrung->Button1Click(); });
    // One ZAT step; after the 70th the window stays finished and each click
    // still computes a step.
    Registriere(
        "Spielpraxis.Button2Click", Spielpraxis, "Button2",
        [] {
            Text(Spielpraxis->Form(), "Edit1", "70");
            Spielpraxis->Button1Click();
        },
        [] { Spielpraxis->Button2Click(); });
    Registriere(
        "Training.Button1Click", Training, "Button1",
        [] {
            Eintrag(Training->Form(), "ComboBox1", 2);   // trainer 99
            Eintrag(Training->Form(), "ComboBox2", 1);   // age 18
            Eintrag(Training->Form(), "ComboBox3", 55);  // skill 55
            Klicke(Element<TRadioButton>(Training->Form(), "RadioButton2"));
        },
        [] { Training->Button1Click(); });
    Registriere(
        "Spezialpruefung.Button1Click", Spezialpruefung, "Button1",
        [] {
            Eintrag(Spezialpruefung->Form(), "ComboBox1", 3);
            Eintrag(Spezialpruefung->Form(), "ComboBox2", 61);
            Eintrag(Spezialpruefung->Form(), "ComboBox3", 57);
            Eintrag(Spezialpruefung->Form(), "ComboBox4", 70);
        },
        [] { Spezialpruefung->Button1Click(); });
    Registriere(
        "Werbevertrag.BAuswertungClick", Werbevertrag, "BAuswertung",
        [] {
            Text(Werbevertrag->Form(), "EHeimpunkte", "30");
            Text(Werbevertrag->Form(), "EHeimtore", "40");
            Text(Werbevertrag->Form(), "EAuspunkte", "20");
            Text(Werbevertrag->Form(), "EAustore", "25");
            Text(Werbevertrag->Form(), "EStadiongroesse", "50000");
        },
        [] { Werbevertrag->BAuswertungClick(); });

    benchmark::RegisterBenchmark("FuelleTrainingTabelle", [](benchmark::State& state) {
        for (auto _ : state) {
            FuelleTrainingTabelle();
            benchmark::DoNotOptimize(TrainingTabelle);
        }
    })->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    TQtAnwendung qt(argc, argv);
    TApplication anwendung;
    BereiteProgrammVor();
    RegistriereAlle();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
