#include "ui/Unit5.h"

#include "ui_Unit5.h"

TErfahrung* Erfahrung = nullptr;

TErfahrung::TErfahrung(TApplication* owner) : TForm(owner), ui(std::make_unique<Ui::Erfahrung>())
{
    Gestalte(*ui);
}

TErfahrung::~TErfahrung() = default;
