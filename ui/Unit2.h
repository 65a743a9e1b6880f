#pragma once

#include "platform/Forms.h"

#include <memory>

namespace Ui {
class NMR_Strafe;
}

// The fine for a missed move deadline: stadium size in, five fines and
// durations out.
class TNMR_Strafe final : public TForm {
    Q_OBJECT
public:
    explicit TNMR_Strafe(TApplication* owner);
    ~TNMR_Strafe() override;

    void Button1Click(TObject* Sender);

private:
    std::unique_ptr<Ui::NMR_Strafe> ui;
};

extern TNMR_Strafe* NMR_Strafe;
