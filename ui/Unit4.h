#pragma once

#include "platform/Forms.h"

#include <memory>

namespace Ui {
class Eingespieltheit;
}

class TEingespieltheit final : public TForm {
    Q_OBJECT
public:
    explicit TEingespieltheit(TApplication* owner);
    ~TEingespieltheit() override;

private:
    std::unique_ptr<Ui::Eingespieltheit> ui;
};

extern TEingespieltheit* Eingespieltheit;
