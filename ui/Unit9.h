#pragma once

#include "platform/Fenster.h"

#include <cstdint>

// What the window has been told so far. Set at program start, never reset:
// choosing another ability keeps the values, and closing keeps everything.
struct TSpezialpruefungZustand {
    std::int32_t faehigkeit = 0;  // index into SpezialpruefungTabelleFaehigkeiten
    std::int32_t wert1 = 0;
    std::int32_t wert2 = 0;
    std::int32_t wert3 = 0;
};

// How close a player is to a special ability: ability and three skill values
// picked from lists, one rating sentence on "Fertig".
class TSpezialpruefung final : public rz::Fenster {
public:
    explicit TSpezialpruefung(TApplication* owner);

    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void Button1Click();

    TSpezialpruefungZustand Zustand;

private:
    rz::ComboBox ComboBox1{*this, "ComboBox1"}, ComboBox2{*this, "ComboBox2"}, ComboBox3{*this, "ComboBox3"},
        ComboBox4{*this, "ComboBox4"};
    rz::Button Button1{*this, "Button1"};
    rz::Label Label2{*this, "Label2"}, Label3{*this, "Label3"}, Label4{*this, "Label4"}, Label5{*this, "Label5"};
};

extern TSpezialpruefung* Spezialpruefung;
