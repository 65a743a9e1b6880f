#include "app/Unit1.h"

#include "ui_Unit1.h"

#include "app/Unit7.h"
#include "ui/Unit10.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <cstdlib>

THauptprogramm* Hauptprogramm = nullptr;

THauptprogramm::THauptprogramm(TApplication* owner) : TForm(owner), ui(std::make_unique<Ui::Hauptprogramm>())
{
    Gestalte(*ui);
    Connect(ui->Button1, &QPushButton::clicked, this, &THauptprogramm::Button1Click);
    Connect(ui->Button2, &QPushButton::clicked, this, &THauptprogramm::Button2Click);
    Connect(ui->Button3, &QPushButton::clicked, this, &THauptprogramm::Button3Click);
    Connect(ui->Button4, &QPushButton::clicked, this, &THauptprogramm::Button4Click);
    Connect(ui->Button5, &QPushButton::clicked, this, &THauptprogramm::Button5Click);
    Connect(ui->Button6, &QPushButton::clicked, this, &THauptprogramm::Button6Click);
    Connect(ui->Button7, &QPushButton::clicked, this, &THauptprogramm::Button7Click);
    Connect(ui->Button8, &QPushButton::clicked, this, &THauptprogramm::Button8Click);
    Connect(ui->Button9, &QPushButton::clicked, this, &THauptprogramm::Button9Click);
    Connect(ui->Button10, &QPushButton::clicked, this, &THauptprogramm::Button10Click);
}

THauptprogramm::~THauptprogramm() = default;

void THauptprogramm::Button1Click(TObject* /*Sender*/) { NMR_Strafe->ShowModal(); }
void THauptprogramm::Button2Click(TObject* /*Sender*/) { Physiotherapie->ShowModal(); }
void THauptprogramm::Button3Click(TObject* /*Sender*/) { Eingespieltheit->ShowModal(); }
void THauptprogramm::Button4Click(TObject* /*Sender*/) { Erfahrung->ShowModal(); }
void THauptprogramm::Button5Click(TObject* /*Sender*/) { Spielpraxis->ShowModal(); }

// Ends the process at once: no window is closed and no close handler runs.
void THauptprogramm::Button6Click(TObject* /*Sender*/) { std::exit(0); }

void THauptprogramm::Button7Click(TObject* /*Sender*/) { info->ShowModal(); }
void THauptprogramm::Button8Click(TObject* /*Sender*/) { Training->ShowModal(); }
void THauptprogramm::Button9Click(TObject* /*Sender*/) { Spezialpruefung->ShowModal(); }
void THauptprogramm::Button10Click(TObject* /*Sender*/) { Werbevertrag->ShowModal(); }
