/*
 * Creates the program's windows once, up front, on an Application that must already exist. The
 * menu's click handlers dereference the references filled here, so this has to run before the
 * first click.
 */
#include "app/Fensterliste.h"

#include "app/Unit1.h"
#include "app/Unit7.h"
#include "ui/Unit10.h"
#include "ui/Unit11.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

void ErzeugeAlleFenster()
{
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
    // No button of the main menu opens this one.
    Application->CreateForm(Vertragsvergleich);
}
