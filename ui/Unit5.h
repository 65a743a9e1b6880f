#pragma once

#include "platform/Forms.h"

#include <cstdint>
#include <memory>

namespace Ui {
class Erfahrung;
}

// Kept for the whole run: the experience value the last evaluation started
// from and, once it has computed, its new value. An empty experience field
// continues from here.
struct TErfahrungZustand {
    std::int32_t erfahrungswert = 0;
};

extern TErfahrungZustand ErfahrungZustand;

// A player's experience: an earlier value and the matches since, in; the new
// value and the points still missing for the next one, out.
class TErfahrung final : public TForm {
    Q_OBJECT
public:
    explicit TErfahrung(TApplication* owner);
    ~TErfahrung() override;

    void Button1Click(TObject* Sender);

private:
    std::unique_ptr<Ui::Erfahrung> ui;
};

extern TErfahrung* Erfahrung;
