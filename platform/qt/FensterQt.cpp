// The toolkit-free window layer on Qt Widgets: a window is a TForm, a control
// handle holds its widget, and a layout is uic's setupUi for the window's .ui
// file.
#include "Forms.h"

#include <QStringList>

#include <map>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace rz {

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// A variable set to an empty string counts as unset, so starting with `DISPLAY=` is treated like
// having no DISPLAY at all.
bool IstGesetzt(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}
#endif

// Without a screen, Qt aborts with a hint to reinstall the program. On X11 and
// Wayland systems a missing DISPLAY and WAYLAND_DISPLAY is the usual cause,
// unless a platform plugin was named explicitly.
bool BildschirmFehlt(int argc, char** argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // One of the three is enough, and only its presence is tested: a DISPLAY naming a screen that
    // cannot be reached still passes here, and Qt reports the failure.
    if (IstGesetzt("DISPLAY") || IstGesetzt("WAYLAND_DISPLAY") || IstGesetzt("QT_QPA_PLATFORM")) return false;
    // Starts at 1 because argv[0] is the program itself. The option is matched as a whole
    // argument: `-platform offscreen` is found at i = 1 and its value is not looked at.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return false;
    }
    return true;
#else
    (void)argc;
    (void)argv;
    return false;
#endif
}

// A null widget is of no kind, as qobject_cast passes null through. The switch has no default, so
// a compiler can warn when a new Art has no case here.
bool IstArt(const QWidget* w, Art art)
{
    switch (art) {
    case Art::Label: return qobject_cast<const TLabel*>(w) != nullptr;
    case Art::Edit: return qobject_cast<const TEdit*>(w) != nullptr;
    case Art::Button: return qobject_cast<const TButton*>(w) != nullptr;
    case Art::CheckBox: return qobject_cast<const TCheckBox*>(w) != nullptr;
    case Art::RadioButton: return qobject_cast<const TRadioButton*>(w) != nullptr;
    case Art::RadioGroup: return qobject_cast<const TRadioGroup*>(w) != nullptr;
    case Art::ComboBox: return qobject_cast<const TComboBox*>(w) != nullptr;
    case Art::Tabelle: return qobject_cast<const TTabelle*>(w) != nullptr;
    }
    return false;
}

// Selects a field's text again when it gets the keyboard. A window that is
// not active yet drops the selection of a field without the keyboard once it
// is (Qt's line edit does so on activation), as after two boxes in a row.
class WaehleBeimFokus : public QObject {
public:
    // The class has no Q_OBJECT, so findChild cannot look for it by type; FokussiereMitAuswahl
    // recognises a waiting filter by this object name.
    static constexpr const char* Name = "WaehleBeimFokus";
    // The field becomes the parent, so a filter whose field never gets the focus is deleted
    // together with it.
    explicit WaehleBeimFokus(QLineEdit* feld) : QObject(feld)
    {
        setObjectName(QLatin1String(Name));
        feld->installEventFilter(this);
    }

protected:
    // Acts once: the first FocusIn selects the text, then the filter unhooks itself, so later
    // visits to the field keep the user's own selection. It uses deleteLater because it is still
    // running inside its own handler. Returning false lets the field handle the event as usual.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::FocusIn) {
            static_cast<QLineEdit*>(objekt)->selectAll();
            objekt->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

// The handle's widget as the class it was checked to be.
template <class Control>
Control* Als(const Steuerelement& s)
{
    // The cast is unchecked and relies on the test Suche makes with IstArt; on a widget of another
    // class it would be undefined behaviour.
    return static_cast<Control*>(s.Ziel()->widget);
}

}  // namespace

// QApplication keeps the reference to argc and the argv pointer, so both must outlive this object;
// that is why argc is passed by reference all the way down.
struct Sitzung::Unterbau {
    Unterbau(int& argc, char** argv) : qt(argc, argv) {}
    TQtAnwendung qt;
};

Sitzung::Sitzung(int& argc, char** argv, const char* desktopEintrag)
{
    // Must come before Unterbau is made, since Qt would abort in its constructor. On this path
    // there is no QApplication, so no widget may be created afterwards.
    if (BildschirmFehlt(argc, argv)) {
        std::fputs("ri-razave: Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt), "
                   "bitte in einer grafischen Sitzung starten. / No screen found (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set), please start it in a graphical session.\n",
                   stderr);
        bereit_ = false;
        return;
    }
    unterbau_ = std::make_unique<Unterbau>(argc, argv);
    // Ties the windows to the desktop entry (menu icon, task bar grouping).
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopEintrag));
}

// Defined here, where Unterbau is a complete type, which the owning pointer needs in order to
// delete it.
Sitzung::~Sitzung() = default;

// std::exit runs static destructors but does not unwind the stack, so local objects of the callers
// are not destroyed.
void Beende()
{
    std::exit(0);
}

void ZeigeErgebnisse(const std::vector<Element*>& geaendert)
{
    // The topmost changed control of each shown window.
    std::map<TForm*, QWidget*> erste;
    for (const Element* e : geaendert) {
        QWidget* w = e->widget;
        auto* form = qobject_cast<TForm*>(w->window());
        // Skipping comes before the map access below, so a window without a visible changed
        // control gets no entry and no null widget reaches ZeigeErgebnis.
        if (form == nullptr || !form->isVisible() || !w->isVisible()) continue;
        // A new entry starts as null, meaning none yet. Heights are compared in the form's
        // coordinates, since controls may have different parents: with changes at y = 120 and then
        // y = 80, the second replaces the first; at equal heights the earlier one stays.
        QWidget*& erstes = erste[form];
        if (erstes == nullptr || w->mapTo(form, QPoint(0, 0)).y() < erstes->mapTo(form, QPoint(0, 0)).y()) erstes = w;
    }
    for (const auto& [form, w] : erste) form->ZeigeErgebnis(w);
}

// The form receives *this while the Fenster is still being constructed, and its constructor only
// stores the address. The owner is not used: TForm takes its parent from the application's main
// form.
Fenster::Fenster(TApplication* /*owner*/, const Formular& formular) : form_(new TForm(*this, formular))
{
}

Fenster::~Fenster()
{
    // Also destroys the controls and the Elements that Griff made, so no control handle may be
    // used after this.
    delete form_;
}

int Fenster::ShowModal()
{
    // Returns at once without showing anything; 0 is also what QDialog returns for a rejected
    // dialog, so the caller cannot tell the two apart.
    if (SpieltNach()) return 0;
    return form_->ShowModal();
}

std::string Fenster::Name() const
{
    return Ss(form_->objectName());
}

void Fenster::Close()
{
    // Goes through TForm::closeEvent, which calls Geschlossen(); merely hiding the form would skip
    // that.
    form_->close();
}

// A missing name and a wrong kind both throw, so the result is never null. Each call adds another
// Element to the form, even for the same control, so look a control up once and keep the result.
Element* Fenster::Suche(const char* name, Art art)
{
    auto* w = form_->findChild<QWidget*>(QString::fromLatin1(name));
    if (w == nullptr || !IstArt(w, art))
        throw std::logic_error(std::string("no control ") + name + " of that kind in " + Ss(form_->objectName()));
    return form_->Griff(w);
}

bool Steuerelement::Visible() const
{
    return element_->widget->isVisible();
}
void Steuerelement::SetVisible(bool visible)
{
    element_->widget->setVisible(visible);
}
// Asks relative to the window, unlike Visible(): in a window not yet shown, a control that is not
// hidden itself gives false there but can give true here.
bool Steuerelement::Bedienbar() const
{
    QWidget* w = element_->widget;
    return w->isVisibleTo(w->window()) && w->isEnabledTo(w->window());
}
bool Steuerelement::Enabled() const
{
    return element_->widget->isEnabled();
}
void Steuerelement::SetEnabled(bool enabled)
{
    element_->widget->setEnabled(enabled);
}
void Steuerelement::SetFocus()
{
    element_->widget->setFocus();
}
void Steuerelement::FokussiereMitAuswahl() const
{
    QWidget* w = element_->widget;
    w->setFocus();
    auto* box = qobject_cast<QComboBox*>(w);
    QLineEdit* feld = box != nullptr ? box->lineEdit() : qobject_cast<QLineEdit*>(w);
    if (feld == nullptr) return;
    feld->selectAll();
    // In a window that is not active yet, setFocus gives no keyboard focus, so the selection is
    // repeated when it arrives. The search by name keeps repeated calls from stacking filters.
    if (!feld->hasFocus() &&
        feld->findChild<QObject*>(QLatin1String(WaehleBeimFokus::Name), Qt::FindDirectChildrenOnly) == nullptr)
        new WaehleBeimFokus(feld);
}

// Finds the label whose buddy is this control; the result is empty when there is none.
std::string Steuerelement::Frage() const
{
    for (const QLabel* label : element_->widget->window()->findChildren<QLabel*>())
        if (label->buddy() == element_->widget) return Ss(label->text());
    return {};
}

// Each call adds a connection, so connecting twice runs the handler twice. The widget is the
// context object, which ends the connection with it. Kinds not listed, such as labels, edits and
// tables, are ignored silently.
void Steuerelement::VerbindeEreignis(std::function<void()> handler)
{
    auto lauf = [handler = std::move(handler)] { FuehreAus(handler); };
    if (auto* gruppe = qobject_cast<TRadioGroup*>(element_->widget))
        QObject::connect(gruppe, &TRadioGroup::Click, gruppe, lauf);
    else if (auto* box = qobject_cast<TComboBox*>(element_->widget))
        QObject::connect(box, &TComboBox::Change, box, lauf);
    else if (auto* knopf = qobject_cast<QAbstractButton*>(element_->widget))
        QObject::connect(knopf, &QAbstractButton::clicked, knopf, lauf);
}

std::string Label::Caption() const
{
    return Ss(Als<TLabel>(*this)->Caption());
}
void Label::SetCaption(const std::string& caption)
{
    auto* label = Als<TLabel>(*this);
    const QString neu = Qs(caption);
    // Compared before the new text is set, so writing the same text again does not count as a
    // change.
    if (label->text() != neu) TextGeaendert(Ziel());
    label->SetCaption(neu);
}

std::string Edit::Text() const
{
    return Ss(Als<TEdit>(*this)->text());
}
void Edit::SetText(const std::string& text)
{
    auto* feld = Als<TEdit>(*this);
    const QString neu = Qs(text);
    if (feld->text() != neu) TextGeaendert(Ziel());
    feld->setText(neu);
}

std::string Button::Caption() const
{
    return Ss(Als<TButton>(*this)->text());
}
void Button::SetCaption(const std::string& caption)
{
    Als<TButton>(*this)->setText(Qs(caption));
}

bool CheckBox::Checked() const
{
    return Als<TCheckBox>(*this)->isChecked();
}
void CheckBox::SetChecked(bool checked)
{
    Als<TCheckBox>(*this)->setChecked(checked);
}

bool RadioButton::Checked() const
{
    return Als<TRadioButton>(*this)->Checked();
}
void RadioButton::SetChecked(bool checked)
{
    // Uses the control's own SetChecked, because Qt's setChecked(false) leaves the checked button
    // of an exclusive group checked.
    Als<TRadioButton>(*this)->SetChecked(checked);
}

int RadioGroup::ItemIndex() const
{
    return Als<TRadioGroup>(*this)->ItemIndex();
}
void RadioGroup::SetItemIndex(int index)
{
    Als<TRadioGroup>(*this)->SetItemIndex(index);
}
int RadioGroup::Anzahl() const
{
    return static_cast<int>(Als<TRadioGroup>(*this)->Items().size());
}

int ComboBox::ItemIndex() const
{
    return Als<TComboBox>(*this)->ItemIndex();
}
void ComboBox::SetzeIndex(int index)
{
    Als<TComboBox>(*this)->SetItemIndex(index);
}
void ComboBox::SetzeText(const std::string& text)
{
    Als<TComboBox>(*this)->SetzeText(Qs(text));
}
int ComboBox::Anzahl() const
{
    return Als<TComboBox>(*this)->count();
}
void ComboBox::ZeigeUngueltig(bool ungueltig)
{
    Als<TComboBox>(*this)->SetzeUngueltig(ungueltig);
}
// Differs from Text() for typed text: with entries "10" and "20" and "15" typed, this gives "",
// ItemIndex() gives -1 and Text() gives "15".
std::string ComboBox::GewaehlterEintrag() const
{
    return Ss(Als<TComboBox>(*this)->GewaehlterEintrag());
}
std::string ComboBox::Text() const
{
    return Ss(Als<TComboBox>(*this)->Text());
}
// Replacing the list drops the selection and the text, so set SetzeIndex or SetzeText afterwards.
void ComboBox::FuelleListe(const std::vector<std::string>& items)
{
    QStringList liste;
    liste.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) liste << Qs(item);
    Als<TComboBox>(*this)->SetItems(liste);
}

std::string Tabelle::Zelle(int zeile, int spalte) const
{
    return Ss(Als<TTabelle>(*this)->Zelle(zeile, spalte));
}
void Tabelle::SetzeZelle(int zeile, int spalte, const std::string& text)
{
    auto* tabelle = Als<TTabelle>(*this);
    const QString neu = Qs(text);
    if (tabelle->Zelle(zeile, spalte) != neu) TextGeaendert(Ziel());
    tabelle->SetzeZelle(zeile, spalte, neu);
}
// Only text changes go through TextGeaendert; changing the highlight does not.
void Tabelle::SetzeHervorgehoben(int zeile, int spalte, bool hervorgehoben)
{
    Als<TTabelle>(*this)->SetzeHervorgehoben(zeile, spalte, hervorgehoben);
}
bool Tabelle::Hervorgehoben(int zeile, int spalte) const
{
    return Als<TTabelle>(*this)->Hervorgehoben(zeile, spalte);
}

}  // namespace rz
