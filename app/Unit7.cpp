#include "app/Unit7.h"

#include "ui_Unit7.h"

Tinfo* info = nullptr;

Tinfo::Tinfo(TApplication* owner) : TForm(owner), ui(std::make_unique<Ui::info>())
{
    Gestalte(*ui);
}

Tinfo::~Tinfo() = default;
