/*
 * Passes its form description to the base class and connects no handlers.
 */
#include "app/Unit7.h"

#include "Formular_Unit7.h"

Tinfo* info = nullptr;

Tinfo::Tinfo(TApplication* owner) : rz::Fenster(owner, Formular_Unit7)
{
}
