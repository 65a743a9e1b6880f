#include "ui/Unit4.h"

#include "ui_Unit4.h"

TEingespieltheit* Eingespieltheit = nullptr;

TEingespieltheit::TEingespieltheit(TApplication* owner) : TForm(owner), ui(std::make_unique<Ui::Eingespieltheit>())
{
    Gestalte(*ui);
}

TEingespieltheit::~TEingespieltheit() = default;
