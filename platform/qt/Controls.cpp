#include "Controls.h"

#include "Naht.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

QString Qs(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

std::string Ss(const QString& text)
{
    return text.toStdString();
}

namespace {

// Shows `menu` (with `eigene` entries of a control already in it) at
// `ort`, the window's own actions (such as "Link kopieren") after them; it
// goes when closed.
void ZeigeKontextmenue(QMenu* menu, const QWidget* w, const QPoint& ort)
{
    const QList<QAction*> fensterweit = w->window()->actions();
    if (!fensterweit.isEmpty()) {
        if (!menu->isEmpty()) menu->addSeparator();
        menu->addActions(fensterweit);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(ort);
}

}  // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    // Selectable, but never focused: Qt would give a selectable label the
    // focus on a click, and take it from the field it was in.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::NoFocus);
}

bool TLabel::AutoSize() const
{
    const QVariant v = property("autoSize");
    return !v.isValid() || v.toBool();
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    PasseAnText();
}

void TLabel::PasseAnText()
{
    if (!AutoSize()) return;
    if (wordWrap()) {
        resize(width(), std::max(heightForWidth(width()), fontMetrics().height()));
    } else {
        const QSize passend = sizeHint();
        resize(std::max(passend.width(), 1), std::max(passend.height(), fontMetrics().height()));
    }
}

namespace {

// A layout pushes the rest of a word-wrapped caption onto the next line with a
// long run of blanks; that holds only at the designed font's widths.
const QRegularExpression Zeilenschub(QStringLiteral(" {10,}"));

}  // namespace

// Such a run is shown as the line break it stands for; the caption itself
// keeps its blanks.
void TLabel::paintEvent(QPaintEvent* event)
{
    if (!wordWrap() || !text().contains(Zeilenschub)) {
        QLabel::paintEvent(event);
        return;
    }
    QString gezeigt = text();
    gezeigt.replace(Zeilenschub, QStringLiteral("\n"));
    QPainter maler(this);
    style()->drawItemText(&maler, contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::TextWordWrap, palette(),
                          isEnabled(), gezeigt, foregroundRole());
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    QWidget* feld = buddy();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && feld != nullptr &&
        feld->isVisible() && feld->isEnabled() && !hasSelectedText())
        feld->setFocus(Qt::MouseFocusReason);
}

void TLabel::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("Kopieren"), this,
                    [this] { QGuiApplication::clipboard()->setText(hasSelectedText() ? selectedText() : text()); });
    menu->addAction(QStringLiteral("Alles auswählen"), this,
                    [this] { setSelection(0, static_cast<int>(text().size())); });
    ZeigeKontextmenue(menu, this, event->globalPos());
}

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
}

TImage::TImage(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
}

namespace {

// The name of the one group each parent's radio buttons share.
const QString GruppenName = QStringLiteral("TRadioButton-Gruppe");

bool Waehlbar(const QWidget* w)
{
    return !w->isHidden() && w->isEnabled();
}

// The buttons of `gruppe` in the tab order of their window.
QList<TRadioButton*> InTabfolge(const QButtonGroup* gruppe)
{
    QList<TRadioButton*> folge;
    const QList<QAbstractButton*> knoepfe = gruppe->buttons();
    if (knoepfe.isEmpty()) return folge;
    QWidget* fenster = knoepfe.front()->window();
    QWidget* w = fenster;
    do {
        if (auto* knopf = qobject_cast<TRadioButton*>(w); knopf != nullptr && knoepfe.contains(knopf))
            folge.append(knopf);
        w = w->nextInFocusChain();
    } while (w != nullptr && w != fenster && folge.size() < knoepfe.size());
    return folge;
}

// Only one button of a group is a tab stop: the checked one, else the first
// that can be chosen. The others still take the focus from a click or an
// arrow key.
void SetzeTabstopp(const QButtonGroup* gruppe)
{
    const QList<TRadioButton*> knoepfe = InTabfolge(gruppe);
    if (knoepfe.isEmpty()) return;
    TRadioButton* eingang = nullptr;
    for (TRadioButton* k : knoepfe)
        if (k->isChecked() && Waehlbar(k)) eingang = k;
    for (TRadioButton* k : knoepfe) {
        if (eingang != nullptr) break;
        if (Waehlbar(k)) eingang = k;
    }
    if (eingang == nullptr) eingang = knoepfe.front();
    for (TRadioButton* k : knoepfe) k->setFocusPolicy(k == eingang ? Qt::StrongFocus : Qt::ClickFocus);
}

QString OhneKuerzelzeichen(const QString& text)
{
    QString ohne;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        ohne += text[i];
    }
    return ohne;
}

// What a screen reader finds: a radio button (whatever Qt would infer), and
// its action chooses the button as a click does, running the same handlers.
class TRadioButtonZugang : public QAccessibleWidget {
public:
    explicit TRadioButtonZugang(TRadioButton* knopf) : QAccessibleWidget(knopf, QAccessible::RadioButton) {}

    // Its own text names it, not the title of the group box around it.
    QString text(QAccessible::Text art) const override
    {
        if (art != QAccessible::Name) return QAccessibleWidget::text(art);
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? OhneKuerzelzeichen(Knopf()->text()) : name;
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.checkable = true;
        zustand.checked = Knopf()->isChecked();
        zustand.pressed = Knopf()->isDown();
        return zustand;
    }

    QStringList actionNames() const override
    {
        QStringList namen;
        if (widget()->isEnabled()) namen << toggleAction();
        return namen + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name == toggleAction() || name == pressAction()) {
            if (widget()->isEnabled()) Knopf()->click();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    TRadioButton* Knopf() const { return static_cast<TRadioButton*>(widget()); }
};

// What a screen reader finds for a drop-down box: its question as its name
// (Qt would name it by its text on Linux), the text as its value, and in its
// description whether it holds no valid choice (Qt's bridge has no state for
// an invalid entry); its action opens the list.
class TComboBoxZugang : public QAccessibleWidget {
public:
    explicit TComboBoxZugang(TComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Value) return Box()->currentText();
        if (art == QAccessible::Description && Box()->Ungueltig()) return Box()->toolTip();
        return QAccessibleWidget::text(art);
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.editable = true;
        zustand.expandable = true;
        return zustand;
    }

    // The list (built when first asked for) and the entry field.
    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0) return QAccessible::queryAccessibleInterface(Box()->view());
        if (index == 1) return QAccessible::queryAccessibleInterface(Box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        if (kind == nullptr) return -1;
        if (kind->object() == Box()->view()) return 0;
        if (kind->object() == Box()->lineEdit()) return 1;
        return -1;
    }

    QStringList actionNames() const override
    {
        QStringList namen;
        if (widget()->isEnabled()) namen << showMenuAction();
        return namen + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name == showMenuAction() || name == pressAction()) {
            if (widget()->isEnabled()) Box()->showPopup();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    TComboBox* Box() const { return static_cast<TComboBox*>(widget()); }
};

QAccessibleInterface* Zugang(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("TRadioButton")) {
        if (auto* knopf = qobject_cast<TRadioButton*>(objekt)) return new TRadioButtonZugang(knopf);
    } else if (klasse == QLatin1String("TComboBox")) {
        if (auto* box = qobject_cast<TComboBox*>(objekt)) return new TComboBoxZugang(box);
    }
    return nullptr;
}

void MeldeZugang()
{
    static const bool bekannt = (QAccessible::installFactory(&Zugang), true);
    (void)bekannt;
}

// The classic frame of a group box: an etched line whose top runs through
// the middle of the title, broken where the title stands.
void ZeichneGruppenrahmen(QGroupBox* box)
{
    QPainter maler(box);
    const QFontMetrics masse = box->fontMetrics();
    const QString titel = box->title();
    const QRect titelfeld = titel.isEmpty() ? QRect() : QRect(8, 0, masse.horizontalAdvance(titel), masse.height());
    const QRect rahmen = box->rect().adjusted(0, masse.height() / 2, -1, -1);
    QRegion ausserhalbDesTitels(box->rect());
    ausserhalbDesTitels -= titelfeld;
    maler.setClipRegion(ausserhalbDesTitels);
    maler.setPen(box->palette().color(QPalette::Dark));
    maler.drawRect(rahmen.adjusted(0, 0, -1, -1));
    maler.setPen(box->palette().color(QPalette::Light));
    maler.drawRect(rahmen.adjusted(1, 1, 0, 0));
    maler.setClipping(false);
    if (!titelfeld.isEmpty())
        box->style()->drawItemText(&maler, titelfeld, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                                   box->palette(), box->isEnabled(), titel, QPalette::WindowText);
}

}  // namespace

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent)
{
    MeldeZugang();
    TrittGruppeBei();
}

void TRadioButton::TrittGruppeBei()
{
    QWidget* eltern = parentWidget();
    if (group() != nullptr && group()->parent() != eltern) group()->removeButton(this);
    if (eltern == nullptr || group() != nullptr) return;
    auto* gruppe = eltern->findChild<QButtonGroup*>(GruppenName, Qt::FindDirectChildrenOnly);
    if (gruppe == nullptr) {
        gruppe = new QButtonGroup(eltern);
        gruppe->setObjectName(GruppenName);
        gruppe->setExclusive(true);
        QObject::connect(gruppe, &QButtonGroup::buttonToggled, gruppe, [gruppe] { SetzeTabstopp(gruppe); });
    }
    gruppe->addButton(this);
    SetzeTabstopp(gruppe);
}

void TRadioButton::SetChecked(bool checked)
{
    QButtonGroup* gruppe = group();
    if (!checked && isChecked() && gruppe != nullptr) {
        // An exclusive group keeps its checked button; code may uncheck it.
        gruppe->setExclusive(false);
        setChecked(false);
        gruppe->setExclusive(true);
    } else {
        setChecked(checked);
    }
}

QList<TRadioButton*> TRadioButton::Gruppe() const
{
    return group() != nullptr ? InTabfolge(group()) : QList<TRadioButton*>{const_cast<TRadioButton*>(this)};
}

void TRadioButton::keyPressEvent(QKeyEvent* event)
{
    int schritt = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: schritt = -1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: schritt = 1; break;
    default: break;
    }
    if (schritt == 0 || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    event->accept();
    QList<TRadioButton*> waehlbar = Gruppe();
    waehlbar.removeIf([](const TRadioButton* k) { return !Waehlbar(k); });
    const auto hier = waehlbar.indexOf(this);
    if (hier < 0 || waehlbar.size() < 2) return;
    const auto anzahl = waehlbar.size();
    TRadioButton* ziel = waehlbar[(hier + schritt + anzahl) % anzahl];
    ziel->setFocus(schritt > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    ziel->click();
}

void TRadioButton::focusInEvent(QFocusEvent* event)
{
    // Qt makes the focused button the group's tab stop; ours is the checked one.
    QRadioButton::focusInEvent(event);
    if (group() != nullptr) SetzeTabstopp(group());
}

void TRadioButton::changeEvent(QEvent* event)
{
    QRadioButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && group() != nullptr) SetzeTabstopp(group());
}

bool TRadioButton::event(QEvent* event)
{
    const bool angenommen = QRadioButton::event(event);
    switch (event->type()) {
    case QEvent::ParentChange: TrittGruppeBei(); break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (group() != nullptr) SetzeTabstopp(group());
        break;
    default: break;
    }
    return angenommen;
}

void TGroupBox::paintEvent(QPaintEvent* /*event*/)
{
    ZeichneGruppenrahmen(this);
}

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent)
{
}

void TRadioGroup::SetItems(const QStringList& items)
{
    qDeleteAll(buttons_);
    buttons_.clear();
    items_ = items;
    for (int i = 0; i < items_.size(); ++i) {
        auto* knopf = new TRadioButton(this);
        knopf->setObjectName(objectName() + QStringLiteral("_Item%1").arg(i));
        knopf->setText(items_[i]);
        knopf->SetChecked(i == itemIndex_);
        connect(knopf, &QAbstractButton::clicked, this, [this, i] { NutzerWaehlt(i); });
        buttons_.append(knopf);
        knopf->show();
    }
    if (itemIndex_ >= items_.size()) itemIndex_ = -1;
    OrdneAn();
}

void TRadioGroup::SetItemIndex(int index)
{
    // A layout may set the index before the items; SetItems clamps it.
    itemIndex_ = (index >= 0 && (buttons_.isEmpty() || index < buttons_.size())) ? index : -1;
    for (int i = 0; i < buttons_.size(); ++i) buttons_[i]->SetChecked(i == itemIndex_);
}

void TRadioGroup::SetColumns(int columns)
{
    columns_ = std::max(columns, 1);
    OrdneAn();
}

TRadioButton* TRadioGroup::Button(int index) const
{
    return (index >= 0 && index < buttons_.size()) ? buttons_[index] : nullptr;
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    OrdneAn();
}

void TRadioGroup::paintEvent(QPaintEvent* /*event*/)
{
    ZeichneGruppenrahmen(this);
}

void TRadioGroup::NutzerWaehlt(int index)
{
    if (index == itemIndex_) return;
    itemIndex_ = index;
    emit Click();
}

// Items fill the columns top to bottom, each column an equal share of the
// width and each row an equal share of the height below the caption.
void TRadioGroup::OrdneAn()
{
    if (buttons_.isEmpty()) return;
    const int proSpalte = (static_cast<int>(buttons_.size()) + columns_ - 1) / columns_;
    const QRect innen = contentsRect();
    const int spaltenBreite = std::max((innen.width() - 4) / columns_, 1);
    const int zeilenHoehe = std::max(innen.height() / proSpalte, 1);
    const int oben = innen.top() + (innen.height() % proSpalte) / 2;
    for (int i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setGeometry(innen.left() + 4 + (i / proSpalte) * spaltenBreite,
                                 oben + (i % proSpalte) * zeilenHoehe, spaltenBreite, zeilenHoehe);
    }
}

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    MeldeZugang();
    // Editable without a completer. setEditable(true) would build a completer
    // only for it to be dropped here, and the drop-down list before it is
    // needed; a line edit that already has a (passing) completer gets none.
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    {
        QCompleter platzhalter;
        edit->setCompleter(&platzhalter);
        setLineEdit(edit);
        edit->setCompleter(nullptr);
    }
    setInsertPolicy(QComboBox::NoInsert);
    // The combo box would otherwise pick a case-insensitive match on Return or
    // when the focus leaves; only an exact match of typed text selects here.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::TextBearbeitet);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this] {
        // The picked text is selected, so typing replaces it, and a long
        // entry shows its beginning.
        // (After the list has closed and handed the focus back.)
        QTimer::singleShot(0, lineEdit(), [edit = lineEdit()] {
            const auto laenge = static_cast<int>(edit->text().size());
            edit->setSelection(laenge, -laenge);
        });
        emit Change();
    });
    setCurrentIndex(-1);
    setEditText(QString());
}

void TComboBox::TextBearbeitet(const QString& text)
{
    const int gleich = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (gleich != currentIndex()) {
        const int cursor = lineEdit()->cursorPosition();
        const QSignalBlocker sperre(this);
        const QSignalBlocker sperreEdit(lineEdit());
        setCurrentIndex(gleich);
        if (lineEdit()->text() != text) {
            lineEdit()->setText(text);
            lineEdit()->setCursorPosition(cursor);
        }
    }
    emit Change();
}

void TComboBox::SetItemIndex(int index)
{
    const QSignalBlocker sperre(this);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    if (currentIndex() < 0) setEditText(QString());
}

void TComboBox::SetzeText(const QString& text)
{
    const QSignalBlocker sperre(this);
    const QSignalBlocker sperreEdit(lineEdit());
    setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (lineEdit()->text() != text) lineEdit()->setText(text);
}

QString TComboBox::GewaehlterEintrag() const
{
    return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
}

void TComboBox::SetItems(const QStringList& items)
{
    const QSignalBlocker sperre(this);
    clear();
    addItems(items);
    setCurrentIndex(-1);
    setEditText(QString());
}

void TComboBox::Clear()
{
    SetItems({});
}

void TComboBox::SetzeUngueltig(bool ungueltig)
{
    if (ungueltig == ungueltig_) return;
    ungueltig_ = ungueltig;
    QPalette farben = lineEdit()->palette();
    farben.setColor(QPalette::Base,
                    ungueltig ? QColor::fromRgb(rz::naht::UNGUELTIG_GRUND) : palette().color(QPalette::Base));
    lineEdit()->setPalette(farben);
    setToolTip(ungueltig ? QString::fromUtf8(rz::naht::UNGUELTIG_TEXT) : QString());
    update();
    QAccessibleEvent ereignis(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&ereignis);
}

void TComboBox::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    if (!ungueltig_) return;
    // A red frame as well as the tint, so the mark shows on any background.
    QPainter maler(this);
    maler.setPen(QPen(QColor::fromRgb(rz::naht::UNGUELTIG_RAND), 2));
    maler.drawRect(rect().adjusted(1, 1, -1, -1));
}

TTabelle::TTabelle(QWidget* parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(18);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    // A rectangle of cells, as a spreadsheet selects; Ctrl+A selects all.
    setSelectionMode(QAbstractItemView::ContiguousSelection);

    kopieren_ = new QAction(QStringLiteral("Kopieren"), this);
    kopieren_->setShortcut(QKeySequence::Copy);
    kopieren_->setShortcutContext(Qt::WidgetShortcut);
    connect(kopieren_, &QAction::triggered, this, &TTabelle::Kopiere);
    allesAuswaehlen_ = new QAction(QStringLiteral("Alles auswählen"), this);
    allesAuswaehlen_->setShortcut(QKeySequence::SelectAll);
    allesAuswaehlen_->setShortcutContext(Qt::WidgetShortcut);
    connect(allesAuswaehlen_, &QAction::triggered, this, &QAbstractItemView::selectAll);
    addAction(kopieren_);
    addAction(allesAuswaehlen_);
}

QString TTabelle::AlsText() const
{
    int oben = 0, links = 0, unten = rowCount() - 1, rechts = columnCount() - 1;
    const QList<QTableWidgetSelectionRange> bereiche = selectedRanges();
    if (!bereiche.isEmpty()) {
        oben = bereiche.front().topRow();
        links = bereiche.front().leftColumn();
        unten = bereiche.front().bottomRow();
        rechts = bereiche.front().rightColumn();
        for (const QTableWidgetSelectionRange& bereich : bereiche) {
            oben = std::min(oben, bereich.topRow());
            links = std::min(links, bereich.leftColumn());
            unten = std::max(unten, bereich.bottomRow());
            rechts = std::max(rechts, bereich.rightColumn());
        }
    }
    const auto kopf = [this](int abschnitt, Qt::Orientation richtung) {
        return model()->headerData(abschnitt, richtung, Qt::DisplayRole).toString();
    };
    // The corner above the row headings stays empty.
    QStringList zeilen;
    QStringList zellen{QString()};
    for (int spalte = links; spalte <= rechts; ++spalte) zellen << kopf(spalte, Qt::Horizontal);
    zeilen << zellen.join(u'\t');
    for (int zeile = oben; zeile <= unten; ++zeile) {
        zellen = QStringList{kopf(zeile, Qt::Vertical)};
        for (int spalte = links; spalte <= rechts; ++spalte) zellen << Zelle(zeile, spalte);
        zeilen << zellen.join(u'\t');
    }
    return zeilen.join(u'\n');
}

void TTabelle::Kopiere() const
{
    QGuiApplication::clipboard()->setText(AlsText());
}

void TTabelle::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        Kopiere();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TTabelle::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    auto* menu = new QMenu(this);
    menu->addAction(kopieren_);
    menu->addAction(allesAuswaehlen_);
    ZeigeKontextmenue(menu, this, event->globalPos());
}

QTableWidgetItem* TTabelle::Eintrag(int zeile, int spalte)
{
    QTableWidgetItem* eintrag = item(zeile, spalte);
    if (eintrag == nullptr && zeile >= 0 && zeile < rowCount() && spalte >= 0 && spalte < columnCount()) {
        eintrag = new QTableWidgetItem;
        eintrag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        eintrag->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(zeile, spalte, eintrag);
    }
    return eintrag;
}

QString TTabelle::Zelle(int zeile, int spalte) const
{
    const QTableWidgetItem* eintrag = item(zeile, spalte);
    return eintrag != nullptr ? eintrag->text() : QString();
}

void TTabelle::SetzeZelle(int zeile, int spalte, const QString& text)
{
    if (QTableWidgetItem* eintrag = Eintrag(zeile, spalte)) eintrag->setText(text);
}

void TTabelle::SetzeHervorgehoben(int zeile, int spalte, bool hervorgehoben)
{
    QTableWidgetItem* eintrag = Eintrag(zeile, spalte);
    if (eintrag == nullptr) return;
    QFont schrift = font();
    schrift.setBold(hervorgehoben);
    eintrag->setFont(schrift);
    eintrag->setBackground(hervorgehoben ? QBrush(QColor::fromRgb(rz::naht::HERVORGEHOBEN)) : QBrush());
}

bool TTabelle::Hervorgehoben(int zeile, int spalte) const
{
    const QTableWidgetItem* eintrag = item(zeile, spalte);
    return eintrag != nullptr && eintrag->font().bold();
}