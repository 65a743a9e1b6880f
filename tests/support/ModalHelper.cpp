/*
 * Turns the boxes an action shows, and whether a window became modal, into GoogleTest results. The
 * boxes come from AnswerBoxes as a list of Meldung, which is counted and then compared field by
 * field; WhileModal goes through WhenModal to BeiModal.
 */
#include "support/ModalHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

Meldung Konvertierungsfehler(const QString& text)
{
    return {QStringLiteral("RI-Razave"), QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text),
            QMessageBox::Critical};
}

Meldung Listenwahl(const QString& frage)
{
    // No icon is expected here, unlike the Critical one of the conversion error.
    return {QStringLiteral("Eingabefehler"),
            QStringLiteral("Bitte wähle bei „%1“ einen Wert aus der Liste.").arg(frage), QMessageBox::NoIcon};
}

void ErwarteBox(const Meldung& gezeigt, const Meldung& erwartet)
{
    // Compared as std::string so that a failure prints the readable text.
    EXPECT_EQ(gezeigt.caption.toStdString(), erwartet.caption.toStdString());
    EXPECT_EQ(gezeigt.text.toStdString(), erwartet.text.toStdString());
    EXPECT_EQ(gezeigt.icon, erwartet.icon);
    EXPECT_EQ(gezeigt.buttons, 1);
    EXPECT_TRUE(gezeigt.ok) << "the box has no OK button";
}

namespace {

std::string Texte(const std::vector<Meldung>& boxen)
{
    std::string texte;
    // Each text goes on its own indented, quoted line; an empty list gives an empty string.
    for (const Meldung& box : boxen) texte += "\n  \"" + box.text.toStdString() + "\"";
    return texte;
}

}  // namespace

void ErwarteBox(const std::function<void()>& action, const Meldung& erwartet)
{
    const std::vector<Meldung> boxen = AnswerBoxes(action);
    // With no box or several, the test fails with their texts and this function returns before
    // boxen[0] is read.
    ASSERT_EQ(boxen.size(), 1u) << "boxes shown:" << Texte(boxen);
    ErwarteBox(boxen[0], erwartet);
}

void ErwarteKeineBox(const std::function<void()>& action)
{
    const std::vector<Meldung> boxen = AnswerBoxes(action);
    EXPECT_TRUE(boxen.empty()) << "boxes shown:" << Texte(boxen);
}

void WhenModal(TForm* form, const std::function<void()>& action, const std::function<void()>& whileOpen)
{
    // `action` has already returned when the result is checked, so a failure here does not cut it
    // short.
    EXPECT_TRUE(BeiModal(form, action, whileOpen)) << "the window never became the active modal window";
}

void WhileModal(TForm* form, const std::function<void()>& whileOpen)
{
    WhenModal(
        form, [form] { form->ShowModal(); }, whileOpen);
}
