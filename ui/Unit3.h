#pragma once

#include "platform/Forms.h"

#include <memory>

namespace Ui {
class Physiotherapie;
}

// The cost of a visit at the physiotherapist: fitness in, the cost in euros or
// a remark out.
class TPhysiotherapie final : public TForm {
    Q_OBJECT
public:
    explicit TPhysiotherapie(TApplication* owner);
    ~TPhysiotherapie() override;

    void Button1Click(TObject* Sender);

private:
    std::unique_ptr<Ui::Physiotherapie> ui;
};

extern TPhysiotherapie* Physiotherapie;
