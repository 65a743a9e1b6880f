#pragma once

// A fresh set of the program's ten windows per test, built by the same start
// code the program runs.

#include "app/Start.h"
#include "platform/Conversions.h"
#include "platform/Forms.h"
#include "support/ModalHelper.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable QString values in failure messages. It must be seen by every test
// file that compares QStrings, hence here.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class ProgrammTest : public testing::Test {
protected:
    void SetUp() override
    {
        anwendung_ = std::make_unique<TApplication>();
        Application->Initialize();
        Application->SetTitle(QStringLiteral("RI-Razave"));
        FormatSettings.DecimalSeparator = ".";
        ErzeugeFenster();
    }

    void TearDown() override
    {
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window was left open";
        anwendung_.reset();
        FormatSettings.DecimalSeparator = ".";
    }

    // The control `name` of `form`, failing the test when there is none.
    template <class Control>
    static Control* Element(QWidget* form, const char* name)
    {
        auto* control = form->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << "no control " << name << " in " << form->objectName().toStdString();
        return control;
    }

private:
    std::unique_ptr<TApplication> anwendung_;
};
