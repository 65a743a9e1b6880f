#pragma once

#include "platform/Forms.h"

#include <memory>

namespace Ui {
class Spielpraxis;
}

class TSpielpraxis final : public TForm {
    Q_OBJECT
public:
    explicit TSpielpraxis(TApplication* owner);
    ~TSpielpraxis() override;

private:
    std::unique_ptr<Ui::Spielpraxis> ui;
};

extern TSpielpraxis* Spielpraxis;
