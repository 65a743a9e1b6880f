#pragma once

#include "platform/Forms.h"

#include <memory>

namespace Ui {
class Physiotherapie;
}

class TPhysiotherapie final : public TForm {
    Q_OBJECT
public:
    explicit TPhysiotherapie(TApplication* owner);
    ~TPhysiotherapie() override;

private:
    std::unique_ptr<Ui::Physiotherapie> ui;
};

extern TPhysiotherapie* Physiotherapie;
