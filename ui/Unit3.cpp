#include "ui/Unit3.h"

#include "ui_Unit3.h"

TPhysiotherapie* Physiotherapie = nullptr;

TPhysiotherapie::TPhysiotherapie(TApplication* owner) : TForm(owner), ui(std::make_unique<Ui::Physiotherapie>())
{
    Gestalte(*ui);
}

TPhysiotherapie::~TPhysiotherapie() = default;
