#include "Forms.h"

#include "Naht.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#ifdef Q_OS_WIN
#include <QDir>
#include <QFontDatabase>
#endif
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <clocale>

namespace {

// A layout gives a window's outer size with a usual frame; its client area is
// this much smaller.
const QSize Rahmen(rz::naht::RAHMEN_BREITE, rz::naht::RAHMEN_HOEHE);

// The window font of every window; on Linux a metric-compatible free sans
// stands in for it.
QFont Fensterschrift()
{
#ifdef Q_OS_WIN
    static const bool windowsSchrift = QFontDatabase::hasFamily(QStringLiteral("Microsoft Sans Serif"));
    if (windowsSchrift) {
        QFont schrift(QStringLiteral("Microsoft Sans Serif"));
        schrift.setPixelSize(11);
        return schrift;
    }
    // Wine has no such font: the stand-in, as on other systems.
    QFont schrift(QStringLiteral("Liberation Sans"));
    // Without a screen (the tests) Qt draws with FreeType, which on Windows
    // hints every glyph to whole pixels: the texts come out 3 % wider than
    // the screen shows them. Unhinted they measure as on the screen.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        schrift.setHintingPreference(QFont::PreferNoHinting);
#else
    QFont schrift(QStringLiteral("MS Sans Serif"));
#endif
    schrift.setPixelSize(11);
    // The stand-in sans runs 3-6 % wider than the designed font; narrowed a
    // little, labels keep the widths the layouts were measured for.
    schrift.setStretch(96);
    return schrift;
}

// A control's own font: the window font in another pixel size (0 keeps it)
// and style. Every control with the same one shares one font object, so its
// glyphs and metrics are looked up once.
QFont Schrift(int pixel, bool fett, bool unterstrichen)
{
    static QHash<int, QFont> schriften;
    const int schluessel = pixel * 4 + (fett ? 2 : 0) + (unterstrichen ? 1 : 0);
    auto it = schriften.find(schluessel);
    if (it == schriften.end()) {
        QFont schrift = Fensterschrift();
        if (pixel > 0) schrift.setPixelSize(pixel);
        schrift.setBold(fett);
        schrift.setUnderline(unterstrichen);
        it = schriften.insert(schluessel, schrift);
    }
    return *it;
}

// Labels, radio buttons, check boxes and group boxes draw their text in
// WindowText; an edit field its typed text in Text. Check marks are drawn in
// Text too, so a white caption must not make them white on white.
void SetzeTextfarbe(QWidget* w, const QColor& farbe)
{
    const bool eingabe = qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QComboBox*>(w) != nullptr;
    QPalette palette = w->palette();
    for (auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(gruppe, eingabe ? QPalette::Text : QPalette::WindowText, farbe);
    }
    w->setPalette(palette);
}

// Runs a box modally; afterwards the window it belongs to is active again
// (without a window manager nothing would reactivate it).
void ZeigeUndKehreZurueck(QDialog& box)
{
    const QPointer<QWidget> vorher =
        box.parentWidget() != nullptr ? box.parentWidget()->window() : QApplication::activeWindow();
    box.exec();
    if (vorher) vorher->activateWindow();
}

// Scrolls all of `w` into view, with room around it for the question above a
// field where the view has it; a control larger than the view shows from its
// start, as much of it as the view holds. (QScrollArea::ensureWidgetVisible
// would show only a field's text cursor.)
void ZeigeGanz(QScrollArea* bereich, const QWidget* w)
{
    static constexpr int rand = 50;
    const QRect ort(w->mapTo(bereich->widget(), QPoint(0, 0)), w->size());
    const QSize sicht = bereich->viewport()->size();
    const auto achse = [](QScrollBar* leiste, int anfang, int laenge, int sichtbar) {
        const int raum = std::clamp((sichtbar - laenge) / 2, 0, rand);
        if (laenge >= sichtbar)
            leiste->setValue(anfang);
        else if (anfang - raum < leiste->value())
            leiste->setValue(anfang - raum);
        else if (anfang + laenge + raum > leiste->value() + sichtbar)
            leiste->setValue(anfang + laenge + raum - sichtbar);
    };
    achse(bereich->horizontalScrollBar(), ort.x(), ort.width(), sicht.width());
    achse(bereich->verticalScrollBar(), ort.y(), ort.height(), sicht.height());
}

}  // namespace

// The layouts' exact colours; the page lightens two of them (naht.py says
// why).
QColor FarbeNachName(const QString& name)
{
    static const QHash<QString, QColor> farben = [] {
        QHash<QString, QColor> tabelle;
        for (const rz::naht::Farbe& farbe : rz::naht::FARBEN)
            tabelle.insert(QString::fromLatin1(farbe.name), QColor::fromRgb(farbe.rgb));
        return tabelle;
    }();
    return farben.value(name, QColor(0x00, 0x00, 0x00));
}

std::vector<TForm*> Dialoge()
{
    std::vector<TForm*> dialoge;
    if (Application != nullptr)
        for (rz::Fenster* fenster : Application->Forms()) dialoge.push_back(fenster->Form());
    return dialoge;
}

TQtAnwendung::TQtAnwendung(int& argc, char** argv) : QApplication(argc, argv)
{
    // QApplication switched the C library to the user's locale; numbers are
    // never formatted through it, but keep its number format neutral anyway.
    std::setlocale(LC_NUMERIC, "C");
}

bool TQtAnwendung::notify(QObject* receiver, QEvent* event)
{
    bool angenommen = false;
    FuehreAus([&] { angenommen = QApplication::notify(receiver, event); });
    return angenommen;
}

// The program's pictures (the layouts' and the icon) live in this static
// library: register them, then give every window the program's icon.
static void LadeBilder()
{
    Q_INIT_RESOURCE(pictures);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/bilder/mainicon.bmp")));
}

void TApplication::Initialize()
{
    LadeBilder();
    std::setlocale(LC_NUMERIC, "C");
    const QString trenner = QLocale::system().decimalPoint();
    FormatSettings.DecimalSeparator = Ss(trenner.isEmpty() ? QStringLiteral(".") : trenner);
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
#ifdef Q_OS_WIN
    // The Windows folder carries the stand-in in fonts/, for a Wine without it.
    if (!QFontDatabase::hasFamily(QStringLiteral("Microsoft Sans Serif")) &&
        !QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))) {
        const QDir schriften(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
        for (const QString& datei : schriften.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(schriften.filePath(datei));
    }
#endif
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    QApplication::setStyle(QStringLiteral("Fusion"));
#endif
    QApplication::setQuitOnLastWindowClosed(false);
}

int TApplication::Run()
{
    if (mainForm_ == nullptr) return 0;
    TForm* haupt = mainForm_->Form();
    QObject::connect(haupt, &QDialog::finished, qApp, [] { QCoreApplication::quit(); });
    haupt->show();
    return QApplication::exec();
}

void TApplication::ZeigeBox(const std::string& text, const std::string& caption, bool fehler)
{
    // A box belongs to the modal window on top, else to the active window,
    // else to the last window shown; it gives that one the keyboard back.
    // Right after a box the window system may not have reported the window
    // under it active again, as when a box follows a box at once.
    QWidget* besitzer = QApplication::activeModalWidget();
    if (besitzer == nullptr) besitzer = QApplication::activeWindow();
    for (auto it = forms_.rbegin(); besitzer == nullptr && it != forms_.rend(); ++it)
        if ((*it)->Form()->isVisible()) besitzer = (*it)->Form();
    if (besitzer == nullptr && mainForm_ != nullptr) besitzer = mainForm_->Form();
    QMessageBox box(besitzer);
    box.setWindowTitle(Qs(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(Qs(text));
    box.setIcon(fehler ? QMessageBox::Critical : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    ZeigeUndKehreZurueck(box);
}

TForm::TForm() : QDialog(nullptr)
{
    GibFensterAussehen();
}

TForm::TForm(rz::Fenster& fenster, const rz::Formular& formular) : QDialog(nullptr), fenster_(&fenster)
{
    // The common look is set before the layout adds any control, so the
    // controls take it over as they are made instead of each being told again.
    GibFensterAussehen();
    formular.baue(this);
    WendeEntwurfAn();
    if (Application != nullptr && Application->MainForm() != nullptr) {
        const Qt::WindowFlags flags = (windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog;
        setParent(Application->MainForm()->Form(), flags);
    }
}

TForm::~TForm() = default;

rz::Element* TForm::Griff(QWidget* w)
{
    elemente_.push_back(std::make_unique<rz::Element>(rz::Element{w}));
    return elemente_.back().get();
}

void TForm::GibFensterAussehen()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, FarbeNachName(QStringLiteral("clNavy")));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(Fensterschrift());
}

void TForm::WendeEntwurfAn()
{
    entwurfsgroesse_ = size();
    resize(Klientengroesse());

    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    const QVariant randknoepfe = property("borderIcons");
    if (!randknoepfe.isValid() || randknoepfe.toString().contains(QStringLiteral("biMaximize")))
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);

    for (QWidget* w : findChildren<QWidget*>()) {
        const QVariant farbe = w->property("fontColor");
        const QVariant hoehe = w->property("fontHeight");
        const QVariant stil = w->property("fontStyle");
        if (hoehe.isValid() || stil.isValid()) {
            const QString stile = stil.toString();
            w->setFont(Schrift(hoehe.isValid() ? std::abs(hoehe.toInt()) : 0, stile.contains(QStringLiteral("fsBold")),
                               stile.contains(QStringLiteral("fsUnderline"))));
        }
        if (farbe.isValid()) SetzeTextfarbe(w, FarbeNachName(farbe.toString()));
    }
    // Labels are fitted to their texts when the window is first shown.
    OrdneTabfolge();
    // A drop-down box starts with no entry selected unless its layout says so.
    for (TComboBox* box : findChildren<TComboBox*>()) {
        const QVariant index = box->property("itemIndex");
        box->SetItemIndex(index.isValid() ? index.toInt() : -1);
    }
}

// A radio group makes its items itself, so the layout's tab order cannot name
// them: relink the chain of the window's tab stops with each group's items in
// the group's place, and let the chain begin at the first of them. (Which
// radio button of a group is the tab stop changes as the user chooses.)
void TForm::OrdneTabfolge()
{
    QList<QWidget*> folge;
    for (QWidget* w = nextInFocusChain(); w != nullptr && w != this; w = w->nextInFocusChain()) {
        if (auto* gruppe = qobject_cast<TRadioGroup*>(w)) {
            for (int i = 0; TRadioButton* knopf = gruppe->Button(i); ++i) folge.append(knopf);
        } else if (qobject_cast<TRadioGroup*>(w->parentWidget()) != nullptr ||
                   qobject_cast<QComboBox*>(w->parentWidget()) != nullptr) {
            continue;  // an item placed with its group, or a combo box's own edit
        } else if (qobject_cast<TRadioButton*>(w) != nullptr || (w->focusPolicy() & Qt::TabFocus) != 0) {
            folge.append(w);
        }
    }
    if (folge.isEmpty()) return;
    // Qt links only widgets that take the focus; the window does so for a moment.
    const Qt::FocusPolicy eigene = focusPolicy();
    setFocusPolicy(Qt::ClickFocus);
    QWidget::setTabOrder(this, folge.front());
    setFocusPolicy(eigene);
    for (qsizetype i = 1; i < folge.size(); ++i) QWidget::setTabOrder(folge[i - 1], folge[i]);
}

QWidget* TForm::ErsterTabstopp() const
{
    for (QWidget* w = nextInFocusChain(); w != nullptr && w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->focusProxy() == nullptr && w->isVisibleTo(this) &&
            w->isEnabled() && w->window() == this)
            return w;
    }
    return nullptr;
}

int TForm::ShowModal()
{
    const QPointer<QWidget> vorher = QApplication::activeWindow();
    setWindowModality(Qt::ApplicationModal);
    const int ergebnis = exec();
    if (vorher) vorher->activateWindow();
    return ergebnis;
}

void TForm::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        if (!schonGezeigt_) {
            // Only a window that is seen needs its labels measured; the
            // windows it owns measure theirs when they are first shown.
            for (TLabel* label : findChildren<TLabel*>())
                if (label->window() == this) label->PasseAnText();
            // Centred on the screen at the first showing only, and no larger
            // than the screen's free area.
            const QScreen* bildschirm = QGuiApplication::primaryScreen();
            const QRect frei = bildschirm != nullptr ? bildschirm->availableGeometry() : QRect(0, 0, 1024, 768);
            PasseInFreienBereich(frei);
            const QSize aussen = size() + Rahmen;
            const int x = frei.x() + (frei.width() - aussen.width()) / 2;
            const int y = frei.y() + (frei.height() - aussen.height()) / 2;
            move(std::max(x, 0), std::max(y, 0));
        } else {
            move(letzteLage_);
        }
    } else if (!visible && isVisible()) {
        letzteLage_ = pos();
    }
    QDialog::setVisible(visible);
}

QSize TForm::Klientengroesse() const
{
    return entwurfsgroesse_ - Rahmen;
}

// A window larger than the screen's free area takes that area's size (less
// its frame) and scrolls; it grows by a scroll bar's width where it has room.
void TForm::PasseInFreienBereich(const QRect& frei)
{
    const QSize platz = frei.size() - Rahmen;
    const QSize klient = Klientengroesse();
    if (klient.width() <= platz.width() && klient.height() <= platz.height()) return;
    BetteInRollbereich();
    const int leiste = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, rollbereich_->verticalScrollBar());
    QSize groesse = klient;
    if (klient.height() > platz.height()) groesse.rwidth() += leiste;
    if (klient.width() > platz.width()) groesse.rheight() += leiste;
    resize(groesse.boundedTo(platz));
}

// Moves the controls, in their places and tab order, into a scroll area that
// fills the window, so that none is cut off by the window's edge. The focused
// control is scrolled into view, however it got the focus.
void TForm::BetteInRollbereich()
{
    if (rollbereich_ != nullptr) return;
    QWidget* fokus = focusWidget();
    auto* inhalt = new QWidget(this);
    inhalt->resize(Klientengroesse());
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != inhalt && !w->isWindow()) w->setParent(inhalt);  // owned windows stay
    rollbereich_ = new QScrollArea(this);
    rollbereich_->setFrameShape(QFrame::NoFrame);
    rollbereich_->setFocusPolicy(Qt::NoFocus);
    rollbereich_->setWidget(inhalt);
    rollbereich_->setGeometry(rect());
    rollbereich_->show();
    if (fokus != nullptr && inhalt->isAncestorOf(fokus)) {
        fokus->setFocus(Qt::OtherFocusReason);
        ZeigeGanz(rollbereich_, fokus);
    }
    connect(qApp, &QApplication::focusChanged, rollbereich_, [this](QWidget* /*vorher*/, QWidget* jetzt) {
        if (jetzt != nullptr && rollbereich_->widget()->isAncestorOf(jetzt)) ZeigeGanz(rollbereich_, jetzt);
    });
}

void TForm::ZeigeErgebnis(const QWidget* w)
{
    if (rollbereich_ == nullptr) return;
    const QRect ort(w->mapTo(rollbereich_->widget(), QPoint(0, 0)), w->size());
    const QRect sicht(-rollbereich_->widget()->pos(), rollbereich_->viewport()->size());
    if (sicht.contains(ort)) return;
    // Its top near the view's top: the results that follow it come into view too.
    constexpr int darueber = 40;
    rollbereich_->verticalScrollBar()->setValue(ort.top() - darueber);
    rollbereich_->ensureVisible(ort.center().x(), ort.center().y(), ort.width() / 2, 0);
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Made smaller than its layout, by the user or the window system, the
    // window scrolls rather than cut its controls off.
    const QSize klient = Klientengroesse();
    if (rollbereich_ == nullptr && (width() < klient.width() || height() < klient.height())) BetteInRollbereich();
    if (rollbereich_ != nullptr) rollbereich_->setGeometry(rect());
}

// Whether a window keeps its user's input is settled once the program has
// made all its windows, after this one was built: it is asked as the window
// is shown.
void TForm::BieteLinkAn()
{
    if (linkKopieren_ != nullptr || fenster_ == nullptr || !fenster_->MerktEingaben()) return;
    linkKopieren_ = new QAction(QStringLiteral("Link kopieren"), this);
    linkKopieren_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    linkKopieren_->setShortcutContext(Qt::WindowShortcut);
    connect(linkKopieren_, &QAction::triggered, this, [this] { FuehreAus([this] { KopiereLink(); }); });
    addAction(linkKopieren_);
    // A field keeps its own edit menu, with the link's entry added; a
    // drop-down box hands a menu from the keyboard to its field itself.
    for (QLineEdit* feld : findChildren<QLineEdit*>()) feld->installEventFilter(this);
    for (QComboBox* box : findChildren<QComboBox*>()) box->installEventFilter(this);
}

// A link the page would refuse is not copied: the box says why.
void TForm::KopiereLink()
{
    if (const std::string fehler = fenster_->LinkFehler(); !fehler.empty())
        Application->MessageBox(fehler, "Link kopieren");
    else
        QGuiApplication::clipboard()->setText(Qs(fenster_->Link()));
}

void TForm::contextMenuEvent(QContextMenuEvent* event)
{
    if (linkKopieren_ == nullptr) {
        QDialog::contextMenuEvent(event);
        return;
    }
    event->accept();
    auto* menu = new QMenu(this);
    menu->addAction(linkKopieren_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

bool TForm::eventFilter(QObject* objekt, QEvent* ereignis)
{
    auto* feld = qobject_cast<QLineEdit*>(objekt);
    if (auto* box = qobject_cast<QComboBox*>(objekt)) feld = box->lineEdit();
    if (ereignis->type() == QEvent::ContextMenu && feld != nullptr && linkKopieren_ != nullptr) {
        QMenu* menu = feld->createStandardContextMenu();
        menu->addSeparator();
        menu->addAction(linkKopieren_);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(ereignis)->globalPos());
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TForm::showEvent(QShowEvent* event)
{
    if (fenster_ != nullptr) fenster_->VorDemZeigen();
    BieteLinkAn();
    QDialog::showEvent(event);
    // A label that the layout says describes the window does so for a
    // screen reader, which reads it as the window opens.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->property("beschreibtFenster").toBool()) setAccessibleDescription(label->text());
    // Without a window manager nothing activates a new window by itself.
    activateWindow();
    if (!schonGezeigt_) {
        schonGezeigt_ = true;
        // The control the layout names, else the first in the tab order.
        const QString name = property("activeControl").toString();
        QWidget* ziel = name.isEmpty() ? ErsterTabstopp() : findChild<QWidget*>(name);
        if (ziel != nullptr) {
            ziel->setFocus(Qt::OtherFocusReason);
        } else {
            setFocus(Qt::OtherFocusReason);  // no control to focus
        }
    }
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape closes no window, but one that only shows (its layout says so).
        event->accept();
        if (property("escapeSchliesst").toBool()) close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        event->accept();
        if (auto* fokussiert = qobject_cast<QPushButton*>(focusWidget());
            fokussiert != nullptr && fokussiert->isEnabled()) {
            fokussiert->click();
            return;
        }
        for (QPushButton* knopf : findChildren<QPushButton*>()) {
            if (knopf->isDefault() && knopf->isVisible() && knopf->isEnabled() && knopf->window() == this) {
                knopf->click();
                return;
            }
        }
        return;
    }
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    case Qt::Key_F10:
        // Shift+F10 opens the context menu of the control with the focus, as
        // the context menu key does (Windows does this itself).
        if (event->modifiers() == Qt::ShiftModifier) {
            event->accept();
            QWidget* ziel = focusWidget() != nullptr ? focusWidget() : this;
            const QPoint ort = ziel->rect().center();
            QContextMenuEvent menue(QContextMenuEvent::Keyboard, ort, ziel->mapToGlobal(ort), event->modifiers());
            QCoreApplication::sendEvent(ziel, &menue);
            return;
        }
        QDialog::keyPressEvent(event);
        return;
#endif
    default: QDialog::keyPressEvent(event);
    }
}

void TForm::closeEvent(QCloseEvent* event)
{
    if (fenster_ != nullptr) fenster_->Geschlossen();
    QDialog::closeEvent(event);
}
