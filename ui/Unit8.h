#pragma once

#include "platform/Fenster.h"

#include <cstdint>

// Kept for the whole run: the trainer skill, age and skill value of the last
// calculation. A box never chosen since start counts with the value here.
struct TTrainingZustand {
    std::int32_t trainerSkill = 0;
    std::int32_t alter = 0;
    std::int32_t skill = 0;
};

// The chance that the next training raises a skill, by trainer skill, age,
// skill value and match use.
class TTraining final : public rz::Fenster {
public:
    explicit TTraining(TApplication* owner);

    void Button1Click();
    void FormCreate() override;

    TTrainingZustand Zustand;

private:
    rz::ComboBox ComboBox1{*this, "ComboBox1"}, ComboBox2{*this, "ComboBox2"}, ComboBox3{*this, "ComboBox3"};
    rz::RadioButton RadioButton1{*this, "RadioButton1"}, RadioButton2{*this, "RadioButton2"},
        RadioButton3{*this, "RadioButton3"}, RadioButton4{*this, "RadioButton4"};
    rz::Button Button1{*this, "Button1"};
    rz::Edit Edit1{*this, "Edit1"};
    rz::Label Label7{*this, "Label7"};
};

extern TTraining* Training;
