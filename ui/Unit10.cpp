#include "ui/Unit10.h"

#include "ui_Unit10.h"

TWerbevertrag* Werbevertrag = nullptr;

TWerbevertrag::TWerbevertrag(TApplication* owner) : TForm(owner), ui(std::make_unique<Ui::Werbevertrag>())
{
    Gestalte(*ui);
}

TWerbevertrag::~TWerbevertrag() = default;
