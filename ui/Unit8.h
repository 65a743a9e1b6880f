#pragma once

#include "platform/Forms.h"

#include <cstdint>
#include <memory>

namespace Ui {
class Training;
}

// Kept for the whole run: the last trainer skill, age and skill value that
// were picked. A box without a selected entry leaves its value as it was.
struct TTrainingZustand {
    std::int32_t trainerSkill = 0;
    std::int32_t alter = 0;
    std::int32_t skill = 0;
};

extern TTrainingZustand TrainingZustand;

// The chance that the next training raises a skill, by trainer skill, age,
// skill value and match use.
class TTraining final : public TForm {
    Q_OBJECT
public:
    explicit TTraining(TApplication* owner);
    ~TTraining() override;

    void Button1Click(TObject* Sender);
    void FormCreate() override;

private:
    std::unique_ptr<Ui::Training> ui;
};

extern TTraining* Training;
