#include "platform/Controls.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCompleter>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QTimer>

QString Qs(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

std::string Ss(const QString& text)
{
    return text.toStdString();
}

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

bool TLabel::AutoSize() const
{
    const QVariant v = property("autoSize");
    return !v.isValid() || v.toBool();
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    FitText();
}

void TLabel::FitText()
{
    if (!AutoSize()) return;
    if (wordWrap()) {
        resize(width(), std::max(heightForWidth(width()), fontMetrics().height()));
    } else {
        const QSize passend = sizeHint();
        resize(std::max(passend.width(), 1), std::max(passend.height(), fontMetrics().height()));
    }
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

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent)
{
    setAutoExclusive(false);
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked) UncheckSiblings();
    });
}

void TRadioButton::nextCheckState()
{
    if (!isChecked()) setChecked(true);
}

void TRadioButton::UncheckSiblings()
{
    if (parentWidget() == nullptr) return;
    for (QObject* kind : parentWidget()->children()) {
        auto* geschwister = qobject_cast<TRadioButton*>(kind);
        if (geschwister != nullptr && geschwister != this) geschwister->setChecked(false);
    }
}

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) {}

void TRadioGroup::SetItems(const QStringList& items)
{
    qDeleteAll(buttons_);
    buttons_.clear();
    items_ = items;
    for (int i = 0; i < items_.size(); ++i) {
        auto* knopf = new TRadioButton(this);
        knopf->setObjectName(objectName() + QStringLiteral("_Item%1").arg(i));
        knopf->setText(items_[i]);
        knopf->setChecked(i == itemIndex_);
        connect(knopf, &QAbstractButton::clicked, this, [this, i] { UserClicked(i); });
        buttons_.append(knopf);
        knopf->show();
    }
    if (itemIndex_ >= items_.size()) itemIndex_ = -1;
    Arrange();
}

void TRadioGroup::SetItemIndex(int index)
{
    // A layout may set the index before the items; SetItems clamps it.
    itemIndex_ = (index >= 0 && (buttons_.isEmpty() || index < buttons_.size())) ? index : -1;
    for (int i = 0; i < buttons_.size(); ++i) buttons_[i]->setChecked(i == itemIndex_);
}

void TRadioGroup::SetColumns(int columns)
{
    columns_ = std::max(columns, 1);
    Arrange();
}

TRadioButton* TRadioGroup::Button(int index) const
{
    return (index >= 0 && index < buttons_.size()) ? buttons_[index] : nullptr;
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    Arrange();
}

void TRadioGroup::UserClicked(int index)
{
    if (index == itemIndex_) return;
    itemIndex_ = index;
    emit Click();
}

// Items fill the columns top to bottom, each column an equal share of the
// width and each row an equal share of the height below the caption.
void TRadioGroup::Arrange()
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
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::TextEdited);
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

void TComboBox::TextEdited(const QString& text)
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

QString TComboBox::SelectedText() const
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
