#pragma once

// The program's windows as app/Fensterliste.def lists them, in its order,
// each with the window the start made for it.

#include "platform/Fenster.h"

// Each window's header, one line per row of the table (made by the build).
#include "Fensterkoepfe.h"

#include <vector>

struct Fensterzeile {
    const char* unit;
    const char* name;      // the layout's name of the window and its module-level reference
    const char* knopf;     // the main menu's button that opens it; empty for none
    rz::Fenster* fenster;  // as the start made it
};

inline std::vector<Fensterzeile> Fensterliste()
{
    return {
#define RZ_FENSTER(unit, klasse, name, ordner, knopf) {#unit, #name, #knopf, name},
#include "app/Fensterliste.def"
#undef RZ_FENSTER
    };
}
