#pragma once

// What a manager did to a calculator window since the start, in order: the
// steps that, played again through the same handlers, give the same window
// with the same results. The page keeps each window's steps in the browser's
// storage and puts them into links; both come back as untrusted text, which
// LiesVerlauf reads within bounds. Nothing here knows a toolkit or a window.
//
// The steps are those of the scripts that drive the program in the tests:
// tippe (a field's or drop-down box's text), klicke (a button, check box or
// radio button), waehle (an entry of a drop-down box or a radio group) and
// schliesse (the window closed).
//
// As text, a window's steps read
//
//     1.Werbevertrag~tEdit1.12~wComboBox1.3~kButton1~s~_
//
// the version of the form first, then the window's layout name, then one
// step after each "~": a letter for its kind (t, k, w, s), the control's
// layout name, and after a "." its text (percent-encoded, UTF-8: every byte
// but a letter, a digit, "_" and "-" as %XX) or entry (decimal); "~_" ends
// it, so that a cut-off text is known as such. Only letters, digits, "_",
// "-", ".", "~" and "%" occur in it, so it travels unchanged as a link's
// fragment.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rz {

struct Schritt {
    enum class Art { Tippe, Klicke, Waehle, Schliesse };
    Art art = Art::Klicke;
    std::string ziel;  // the control's layout name; none for Schliesse
    std::string text;  // Tippe: the whole text, as the field then showed it
    int eintrag = -1;  // Waehle: the entry's number, from 0

    bool operator==(const Schritt&) const = default;
};

// The form's version that SchreibeVerlauf writes; LiesVerlauf reads it and
// every earlier one still supported.
inline constexpr int VerlaufVersion = 1;

// What a text may hold, so that a hostile one can neither take the page's
// memory nor its time.
struct Grenzen {
    std::size_t zeichen;  // characters of the whole text
    std::size_t schritte;
    bool markup;  // "<" and ">" allowed in a step's text
};
// A link: what a manager sends in a forum.
inline constexpr Grenzen LinkGrenzen{64 * 1024, 2000, false};
// The browser's storage, written by this page for one window.
inline constexpr Grenzen SpeicherGrenzen{1024 * 1024, 20000, true};

struct GelesenerVerlauf {
    std::string fenster;
    std::vector<Schritt> schritte;
    // Why the text was refused, one German line; empty when it was read.
    std::string fehler;
};

std::string SchreibeVerlauf(std::string_view fenster, const std::vector<Schritt>& schritte);

// Reads a text SchreibeVerlauf wrote. Anything else, or anything beyond
// `grenzen`, is refused with a line that says why. The steps are not yet
// checked against the window (Fenster::Spiele does that).
GelesenerVerlauf LiesVerlauf(std::string_view text, const Grenzen& grenzen);

// The link to `adresse` (the page's, without fragment) for a text of
// SchreibeVerlauf.
std::string Link(std::string_view adresse, std::string_view verlauf);

}  // namespace rz
