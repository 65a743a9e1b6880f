#pragma once

#include "platform/Fenster.h"

// About the program: texts and a picture only.
class Tinfo final : public rz::Fenster {
public:
    explicit Tinfo(TApplication* owner);
};

extern Tinfo* info;
