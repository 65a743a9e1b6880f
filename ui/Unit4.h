#pragma once

#include "platform/Forms.h"

#include <cstdint>
#include <memory>

namespace Ui {
class Eingespieltheit;
}

// Kept for the whole run: the bought-players count most recently read.
struct TEingespieltheitZustand {
    std::int32_t gekauft = 0;
};

extern TEingespieltheitZustand EingespieltheitZustand;

// The hidden cohesion value of a team from six counts since its founding, and
// the deduction on every skill that follows from it.
class TEingespieltheit final : public TForm {
    Q_OBJECT
public:
    explicit TEingespieltheit(TApplication* owner);
    ~TEingespieltheit() override;

    void Button1Click(TObject* Sender);

private:
    std::unique_ptr<Ui::Eingespieltheit> ui;
};

extern TEingespieltheit* Eingespieltheit;
