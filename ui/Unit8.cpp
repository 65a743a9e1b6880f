#include "ui/Unit8.h"

#include "ui_Unit8.h"

TTraining* Training = nullptr;

TTraining::TTraining(TApplication* owner) : TForm(owner), ui(std::make_unique<Ui::Training>())
{
    Gestalte(*ui);
}

TTraining::~TTraining() = default;
