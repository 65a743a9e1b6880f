#pragma once

#include "platform/Forms.h"

#include <memory>

namespace Ui {
class Erfahrung;
}

class TErfahrung final : public TForm {
    Q_OBJECT
public:
    explicit TErfahrung(TApplication* owner);
    ~TErfahrung() override;

private:
    std::unique_ptr<Ui::Erfahrung> ui;
};

extern TErfahrung* Erfahrung;
