#pragma once

#include "platform/Forms.h"

#include <memory>

namespace Ui {
class Spezialpruefung;
}

class TSpezialpruefung final : public TForm {
    Q_OBJECT
public:
    explicit TSpezialpruefung(TApplication* owner);
    ~TSpezialpruefung() override;

private:
    std::unique_ptr<Ui::Spezialpruefung> ui;
};

extern TSpezialpruefung* Spezialpruefung;
