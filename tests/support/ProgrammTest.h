#pragma once

// A fresh set of all the program's windows per test, made by the program's
// own start (BereiteProgrammVor).

#include "Forms.h"
#include "app/Start.h"
#include "platform/Umwandlungen.h"
#include "support/Erwartungen.h"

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
        BereiteProgrammVor();
        FormatSettings.DecimalSeparator = ".";
    }

    // The program started again, every window as at start.
    void StarteNeu()
    {
        anwendung_.reset();
        anwendung_ = std::make_unique<TApplication>();
        BereiteProgrammVor();
    }

    void TearDown() override
    {
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window was left open";
        anwendung_.reset();
        FormatSettings.DecimalSeparator = ".";
    }

private:
    std::unique_ptr<TApplication> anwendung_;
};

// One window of the program, shown offscreen as the main menu would show it,
// and closed again after the test.
class FensterTest : public ProgrammTest {
protected:
    void Oeffne(TForm* form)
    {
        ASSERT_NE(form, nullptr);
        fenster = form;
        fenster->show();
        QApplication::processEvents();
    }
    void Oeffne(const QString& name) { Oeffne(FensterNamens(name)); }
    void TearDown() override
    {
        if (fenster != nullptr) fenster->close();
        ProgrammTest::TearDown();
    }

    // The focus is in `w` (for a drop-down box, in its entry field) and its
    // whole text is selected, so typing replaces it.
    void ErwarteFokusMitAuswahl(QWidget* w) const
    {
        auto* box = qobject_cast<QComboBox*>(w);
        QLineEdit* feld = box != nullptr ? box->lineEdit() : qobject_cast<QLineEdit*>(w);
        ASSERT_NE(feld, nullptr);
        const QWidget* fokus = fenster->focusWidget();
        EXPECT_TRUE(fokus == w || fokus == feld)
            << "the focus is on " << (fokus != nullptr ? fokus->objectName().toStdString() : "nothing");
        EXPECT_EQ(feld->selectedText(), feld->text());
    }

    TForm* fenster = nullptr;
};
