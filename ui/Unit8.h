#pragma once

#include "platform/Forms.h"

#include <memory>

namespace Ui {
class Training;
}

class TTraining final : public TForm {
    Q_OBJECT
public:
    explicit TTraining(TApplication* owner);
    ~TTraining() override;

private:
    std::unique_ptr<Ui::Training> ui;
};

extern TTraining* Training;
