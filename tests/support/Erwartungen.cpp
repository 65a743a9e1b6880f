/*
 * Checks message boxes and modal windows with GoogleTest. Two functions build the Meldung to
 * compare with, one ErwarteBox runs an action and passes its single box to the other overload, and
 * the modal checks rest on BeiModal.
 */
#include "support/Erwartungen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

Meldung Konvertierungsfehler(const QString& text)
{
    // `buttons` and `ok` keep their defaults, 1 and true.
    return {QStringLiteral("RI-Razave"), QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text),
            QMessageBox::Critical};
}

Meldung Listenwahl(const QString& frage)
{
    return {QStringLiteral("Eingabefehler"),
            QStringLiteral("Bitte wähle bei „%1“ einen Wert aus der Liste.").arg(frage), QMessageBox::NoIcon};
}

void ErwarteBox(const Meldung& gezeigt, const Meldung& erwartet)
{
    EXPECT_EQ(gezeigt.caption.toStdString(), erwartet.caption.toStdString());
    EXPECT_EQ(gezeigt.text.toStdString(), erwartet.text.toStdString());
    EXPECT_EQ(gezeigt.icon, erwartet.icon);
    // Checked against fixed values: what `erwartet` holds in `buttons` and `ok` has no effect.
    EXPECT_EQ(gezeigt.buttons, 1);
    EXPECT_TRUE(gezeigt.ok) << "the box has no OK button";
}

namespace {

std::string Texte(const std::vector<Meldung>& boxen)
{
    std::string texte;
    for (const Meldung& box : boxen) texte += "\n  \"" + box.text.toStdString() + "\"";
    return texte;
}

}  // namespace

void ErwarteBox(const std::function<void()>& aktion, const Meldung& erwartet)
{
    const std::vector<Meldung> boxen = BeantworteBoxen(aktion);
    // ASSERT_EQ leaves this function on a mismatch, so boxen[0] is not read from an empty list;
    // the calling test itself runs on.
    ASSERT_EQ(boxen.size(), 1u) << "boxes shown:" << Texte(boxen);
    ErwarteBox(boxen[0], erwartet);
}

void ErwarteKeineBox(const std::function<void()>& aktion)
{
    const std::vector<Meldung> boxen = BeantworteBoxen(aktion);
    EXPECT_TRUE(boxen.empty()) << "boxes shown:" << Texte(boxen);
}

void ErwarteModal(TForm* form, const std::function<void()>& aktion, const std::function<void()>& waehrendOffen)
{
    EXPECT_TRUE(BeiModal(form, aktion, waehrendOffen)) << "the window never became the active modal window";
}

void WaehrendModal(TForm* form, const std::function<void()>& waehrendOffen)
{
    // ShowModal runs inside BeiModal's timer watch, so `waehrendOffen` gets its turn while this
    // call is still waiting.
    ErwarteModal(
        form, [form] { form->ShowModal(); }, waehrendOffen);
}
