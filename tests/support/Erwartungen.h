#pragma once

// What the tests expect of message boxes and modal windows, on top of the
// driver (support/Bedienung.h).

#include "support/Bedienung.h"

#include <functional>

// The error box for a text that is no integer.
Meldung Konvertierungsfehler(const QString& text);
// The box asking for an entry of the list whose question is `frage`.
Meldung Listenwahl(const QString& frage);

// `gezeigt` is the box `erwartet`, answered with its one button, OK.
void ErwarteBox(const Meldung& gezeigt, const Meldung& erwartet);
// `aktion` shows exactly the box `erwartet`, answered with its one button, OK.
void ErwarteBox(const std::function<void()>& aktion, const Meldung& erwartet);
// `aktion` shows no message box at all.
void ErwarteKeineBox(const std::function<void()>& aktion);

// Runs `aktion`, which shows `form` with ShowModal; runs `waehrendOffen` once
// it is the active modal window, then closes it through its title bar; returns
// when `aktion` has. BeiModal, and the test fails if `form` never became the
// active modal window.
void ErwarteModal(TForm* form, const std::function<void()>& aktion, const std::function<void()>& waehrendOffen);
// The same with ShowModal itself as `aktion`.
void WaehrendModal(TForm* form, const std::function<void()>& waehrendOffen);
