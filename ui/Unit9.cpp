#include "ui/Unit9.h"

#include "ui_Unit9.h"

TSpezialpruefung* Spezialpruefung = nullptr;

TSpezialpruefung::TSpezialpruefung(TApplication* owner) : TForm(owner), ui(std::make_unique<Ui::Spezialpruefung>())
{
    Gestalte(*ui);
}

TSpezialpruefung::~TSpezialpruefung() = default;
