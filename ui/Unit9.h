#pragma once

#include "platform/Forms.h"

#include <cstdint>
#include <memory>

namespace Ui {
class Spezialpruefung;
}

// What the window has been told so far. Set at program start, never reset:
// choosing another ability keeps the values, and closing keeps everything.
struct TSpezialpruefungZustand {
    std::int32_t faehigkeit = 0;  // index into SpezialpruefungTabelleFaehigkeiten
    std::int32_t wert1 = 0;
    std::int32_t wert2 = 0;
    std::int32_t wert3 = 0;
};

extern TSpezialpruefungZustand SpezialpruefungZustand;

// How close a player is to a special ability: ability and three skill values
// picked from lists, one rating sentence on "Fertig".
class TSpezialpruefung final : public TForm {
    Q_OBJECT
public:
    explicit TSpezialpruefung(TApplication* owner);
    ~TSpezialpruefung() override;

    void ComboBox1Change(TObject* Sender);
    void ComboBox2Change(TObject* Sender);
    void ComboBox3Change(TObject* Sender);
    void ComboBox4Change(TObject* Sender);
    void Button1Click(TObject* Sender);

private:
    std::unique_ptr<Ui::Spezialpruefung> ui;
};

extern TSpezialpruefung* Spezialpruefung;
