#include "ui/Unit6.h"

#include "ui_Unit6.h"

TSpielpraxis* Spielpraxis = nullptr;

TSpielpraxis::TSpielpraxis(TApplication* owner) : TForm(owner), ui(std::make_unique<Ui::Spielpraxis>())
{
    Gestalte(*ui);
}

TSpielpraxis::~TSpielpraxis() = default;
