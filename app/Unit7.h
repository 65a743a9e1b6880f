#pragma once

#include "platform/Forms.h"

#include <memory>

namespace Ui {
class info;
}

// About the program: texts and a picture only.
class Tinfo final : public TForm {
    Q_OBJECT
public:
    explicit Tinfo(TApplication* owner);
    ~Tinfo() override;

private:
    std::unique_ptr<Ui::info> ui;
};

extern Tinfo* info;
