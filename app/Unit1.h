/*
 * Declares the main menu window, whose button members are tied to the handlers by the constructor,
 * and the reference through which it is created.
 */
#pragma once

#include "platform/Fenster.h"

// The main menu: one button per window, and "Beenden".
class THauptprogramm final : public rz::Fenster {
public:
    explicit THauptprogramm(TApplication* owner);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();

private:
    // The base class is constructed from the form description before these members, so *this is
    // already a usable window when each button receives it with its name.
    rz::Button Button1{*this, "Button1"}, Button2{*this, "Button2"}, Button3{*this, "Button3"},
        Button4{*this, "Button4"}, Button5{*this, "Button5"}, Button6{*this, "Button6"}, Button7{*this, "Button7"},
        Button8{*this, "Button8"}, Button9{*this, "Button9"}, Button10{*this, "Button10"};
};

extern THauptprogramm* Hauptprogramm;
