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
// `action` shows exactly the box `erwartet`, answered with its one button, OK.
void ErwarteBox(const std::function<void()>& action, const Meldung& erwartet);
// `action` shows no message box at all.
void ErwarteKeineBox(const std::function<void()>& action);

// Runs `action`, which shows `form` with ShowModal; runs `whileOpen` once it
// is the active modal window, then closes it through its title bar; returns
// when `action` has.
void WhenModal(TForm* form, const std::function<void()>& action, const std::function<void()>& whileOpen);
// The same with ShowModal itself as the action.
void WhileModal(TForm* form, const std::function<void()>& whileOpen);
