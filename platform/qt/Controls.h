#pragma once

// The controls the windows are built from: thin Qt subclasses that add the
// behaviour our windows rely on and Qt does not give by itself. Fonts,
// colours and auto-size come from the layout's dynamic properties (fontColor,
// fontHeight, fontStyle, autoSize) and are applied by TForm.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <string>

class QButtonGroup;

QString Qs(const std::string& utf8);
std::string Ss(const QString& text);

// Its text can be selected with the mouse and copied, as a result is read
// off to be pasted elsewhere; it takes no focus all the same, so a click on
// it leaves the focus where it was.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    // Sets the text; with auto-size on, the label then fits it, keeping its
    // top-left corner (a word-wrapped label keeps its width and grows down).
    void SetCaption(const QString& caption);
    void SetCaption(const std::string& caption) { SetCaption(Qs(caption)); }
    void SetCaption(const char* caption) { SetCaption(QString::fromUtf8(caption)); }
    bool AutoSize() const;
    void PasseAnText();

protected:
    void paintEvent(QPaintEvent* event) override;
    // A click on a question gives its field (the buddy) the focus, as a
    // label in a web form does; a drag that selects part of its text keeps
    // the selection instead.
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Copies the selection, or the whole text when none is selected; the
    // window's own actions follow.
    void contextMenuEvent(QContextMenuEvent* event) override;
};

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
};

// Never auto-default: Enter is routed by TForm (focused button, else the
// window's default button, else nothing).
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);
};

class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
};

class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}
    bool Checked() const { return isChecked(); }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// The radio buttons on one parent form one group. Every way a user chooses
// one (mouse, Space, the arrow keys, a screen reader's action) checks it,
// unchecks the others and emits clicked(), as a mouse click does; no user
// action leaves the group with nothing checked, code may uncheck them all.
// The group is one tab stop: Tab enters on the checked item, or on the first
// when none is checked; the arrow keys move to the next or previous item
// (wrapping round) and choose it. The whole rectangle is clickable.
class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TRadioButton(QWidget* parent = nullptr);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);
    // The radio buttons of this one's group, in tab order.
    QList<TRadioButton*> Gruppe() const;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void TrittGruppeBei();
};

// The classic group frame: an etched line whose top runs through the middle
// of the title, so contents placed just below the title stay clear of it.
class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A group box of radio items laid out in `columns` columns, filled top to
// bottom, drawn with the classic group frame. Click() fires when the user
// selects a different item, however he selects it.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ Items WRITE setItems)
    Q_PROPERTY(int itemIndex READ ItemIndex WRITE setItemIndex)
    Q_PROPERTY(int columns READ Columns WRITE setColumns)
public:
    explicit TRadioGroup(QWidget* parent = nullptr);
    QStringList Items() const { return items_; }
    void SetItems(const QStringList& items);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    TRadioButton* Button(int index) const;

    // The setters a layout file calls.
    void setItems(const QStringList& items) { SetItems(items); }
    void setItemIndex(int index) { SetItemIndex(index); }
    void setColumns(int columns) { SetColumns(columns); }

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OrdneAn();
    void NutzerWaehlt(int index);

    QStringList items_;
    QList<TRadioButton*> buttons_;
    int itemIndex_ = -1;
    int columns_ = 1;
};

// Drop-down combo box into which text may be typed. Change() fires once per
// user action: picking an entry or editing the text. Typed text selects the
// entry it equals exactly, else none; nothing else rewrites the text.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);
    // Text as if typed: selects the entry it names exactly, or none; no
    // Change().
    void SetzeText(const QString& text);
    // The text of the selected entry, "" when none is selected (typed text is
    // not read this way).
    QString GewaehlterEintrag() const;
    QString Text() const { return currentText(); }
    // Replaces the list; no entry selected, empty text, no Change().
    void SetItems(const QStringList& items);
    // Empties both the text and the list.
    void Clear();
    // A box that holds no valid choice is marked, for the eye and for a
    // screen reader ("invalid entry").
    bool Ungueltig() const { return ungueltig_; }
    void SetzeUngueltig(bool ungueltig);

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void TextBearbeitet(const QString& text);

    bool ungueltig_ = false;
};

// A read-only table of texts: column and row headings from the layout, cells
// filled by code. Keyboard and screen reader move from cell to cell; each
// cell is read with its headings.
//
// A rectangle of cells can be selected (mouse, Shift with the arrow keys,
// Ctrl+A for all) and copied (Ctrl+C, or "Kopieren" in its context menu) as
// text to paste into a spreadsheet: the column headings first, then each row
// led by its row heading, cells separated by a tab, rows by a newline.
class TTabelle : public QTableWidget {
    Q_OBJECT
public:
    explicit TTabelle(QWidget* parent = nullptr);
    QString Zelle(int zeile, int spalte) const;
    void SetzeZelle(int zeile, int spalte, const QString& text);
    void SetzeHervorgehoben(int zeile, int spalte, bool hervorgehoben);
    bool Hervorgehoben(int zeile, int spalte) const;
    // The selected rectangle with its headings as text, the whole table when
    // nothing is selected.
    QString AlsText() const;
    // Puts AlsText on the clipboard.
    void Kopiere() const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Ctrl+C copies the selection, not only the current cell.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTableWidgetItem* Eintrag(int zeile, int spalte);

    QAction* kopieren_;
    QAction* allesAuswaehlen_;
};
