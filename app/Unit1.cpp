/*
 * Connects the main menu's buttons to handlers that, except for the one that quits, open another
 * window modally. The handlers go through the module-level references of the other units and
 * create nothing themselves, so those windows must exist before a button is clicked.
 */
#include "app/Unit1.h"

#include "Formular_Unit1.h"

#include "app/Unit7.h"
#include "ui/Unit10.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

THauptprogramm* Hauptprogramm = nullptr;

THauptprogramm::THauptprogramm(TApplication* owner) : rz::Fenster(owner, Formular_Unit1)
{
    // The main menu is created first, while the other references are still null. That works
    // because a handler reads its reference at the click, not when it is connected here.
    Button1.OnClick(this, &THauptprogramm::Button1Click);
    Button2.OnClick(this, &THauptprogramm::Button2Click);
    Button3.OnClick(this, &THauptprogramm::Button3Click);
    Button4.OnClick(this, &THauptprogramm::Button4Click);
    Button5.OnClick(this, &THauptprogramm::Button5Click);
    Button6.OnClick(this, &THauptprogramm::Button6Click);
    Button7.OnClick(this, &THauptprogramm::Button7Click);
    Button8.OnClick(this, &THauptprogramm::Button8Click);
    Button9.OnClick(this, &THauptprogramm::Button9Click);
    Button10.OnClick(this, &THauptprogramm::Button10Click);
}

// Each click shows the same window object again, not a fresh one, so state held in it carries over
// to the next opening.
void THauptprogramm::Button1Click()
{
    NMR_Strafe->ShowModal();
}
void THauptprogramm::Button2Click()
{
    Physiotherapie->ShowModal();
}
void THauptprogramm::Button3Click()
{
    Eingespieltheit->ShowModal();
}
void THauptprogramm::Button4Click()
{
    Erfahrung->ShowModal();
}
void THauptprogramm::Button5Click()
{
    Spielpraxis->ShowModal();
}

// Ends the process at once: no window is closed and no close handler runs.
void THauptprogramm::Button6Click()
{
    rz::Beende();
}

void THauptprogramm::Button7Click()
{
    info->ShowModal();
}
void THauptprogramm::Button8Click()
{
    Training->ShowModal();
}
void THauptprogramm::Button9Click()
{
    Spezialpruefung->ShowModal();
}
void THauptprogramm::Button10Click()
{
    Werbevertrag->ShowModal();
}
