#pragma once

#include "platform/Forms.h"

#include <memory>

namespace Ui {
class Hauptprogramm;
}

// The main menu: one button per window, and "Beenden".
class THauptprogramm final : public TForm {
    Q_OBJECT
public:
    explicit THauptprogramm(TApplication* owner);
    ~THauptprogramm() override;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button5Click(TObject* Sender);
    void Button6Click(TObject* Sender);
    void Button7Click(TObject* Sender);
    void Button8Click(TObject* Sender);
    void Button9Click(TObject* Sender);
    void Button10Click(TObject* Sender);

private:
    std::unique_ptr<Ui::Hauptprogramm> ui;
};

extern THauptprogramm* Hauptprogramm;
