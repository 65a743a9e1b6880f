// The worked cases of tests/faelle/fenster.json, which the page's tests play
// too: typed and clicked into the real windows, the shown texts compared, and
// every text of the window checked to show whole with the results in it. The
// steps a calculator noted on the way, played into a fresh program, give the
// same window.
#include "support/Abgeschnitten.h"
#include "support/ProgrammTest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <string>
#include <vector>

namespace {

// All a user can see of a window, open or not: each named control, whether
// it is shown and enabled, and its text, check, entry, mark and cells.
QStringList Bild(const TForm* form)
{
    QStringList zeilen;
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        if (w->window() != form || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString z = w->objectName() + (w->isVisibleTo(form) ? u'+' : u'-') + (w->isEnabled() ? u'+' : u'-');
        if (const auto* label = qobject_cast<const QLabel*>(w)) z += label->text();
        if (const auto* edit = qobject_cast<const QLineEdit*>(w)) z += edit->text();
        if (const auto* knopf = qobject_cast<const QAbstractButton*>(w))
            z += knopf->text() + (knopf->isChecked() ? QStringLiteral(" [x]") : QString());
        if (const auto* box = qobject_cast<const TComboBox*>(w))
            z += QStringLiteral("%1 %2 %3").arg(box->Text()).arg(box->ItemIndex()).arg(box->Ungueltig());
        if (const auto* gruppe = qobject_cast<const TRadioGroup*>(w)) z += QString::number(gruppe->ItemIndex());
        if (const auto* tabelle = qobject_cast<const TTabelle*>(w))
            for (int r = 0; r < tabelle->rowCount(); ++r)
                for (int c = 0; c < tabelle->columnCount(); ++c)
                    z += u'|' + tabelle->Zelle(r, c) + (tabelle->Hervorgehoben(r, c) ? u'*' : u' ');
        zeilen << z;
    }
    return zeilen;
}

rz::Fenster* Programmfenster(const QString& name)
{
    for (rz::Fenster* f : Application->Forms())
        if (f->Form()->objectName() == name) return f;
    return nullptr;
}

QJsonArray Faelle()
{
    QFile datei(QStringLiteral(RAZAVE_FAELLE));
    if (!datei.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(datei.readAll()).object().value(QStringLiteral("faelle")).toArray();
}

std::vector<std::string> FallNamen()
{
    std::vector<std::string> namen;
    for (const QJsonValue fall : Faelle()) namen.push_back(fall[QStringLiteral("name")].toString().toStdString());
    return namen;
}

class Fall : public FensterTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        for (const QJsonValue f : Faelle())
            if (f[QStringLiteral("name")].toString().toStdString() == GetParam()) fall = f.toObject();
        ASSERT_FALSE(fall.isEmpty());
        const QString trenner = fall[QStringLiteral("trenner")].toString();
        if (!trenner.isEmpty()) FormatSettings.DecimalSeparator = trenner.toStdString();
        Oeffne(fall[QStringLiteral("fenster")].toString());
    }

    QWidget* Control(const QString& name) const { return Element<QWidget>(fenster, name.toLatin1().constData()); }

    // What the control shows: a label's or button's caption, a field's text.
    QString Gezeigt(const QString& name) const
    {
        // "Window/Table/row/column": a cell of a table in another window,
        // which this one opened; "Window/Control": a control there.
        const QStringList teile = name.split(QLatin1Char('/'));
        if (teile.size() == 4) {
            auto* tabelle = Element<TTabelle>(FensterNamens(teile[0]), teile[1].toLatin1().constData());
            return tabelle->Zelle(teile[2].toInt(), teile[3].toInt());
        }
        QWidget* w = teile.size() == 2 ? Element<QWidget>(FensterNamens(teile[0]), teile[1].toLatin1().constData())
                                       : Control(name);
        if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
        if (auto* knopf = qobject_cast<QAbstractButton*>(w)) return knopf->text();
        if (auto* box = qobject_cast<TComboBox*>(w)) return box->Text();
        return {};
    }

    void Handle(const QJsonObject& schritt)
    {
        if (schritt.contains(QStringLiteral("oeffnet"))) {
            // A click that shows another window modally: it is checked to
            // open, then closed as the next step would close it; its
            // controls keep what they showed.
            TForm* neu = FensterNamens(schritt[QStringLiteral("oeffnet")].toString());
            ErwarteModal(
                neu, [&] { Bediene(Control(schritt[QStringLiteral("klicke")].toString()), schritt); }, [] {});
        } else if (schritt.contains(QStringLiteral("schliesse"))) {
            // A window named here was opened by a click and is closed already.
            const QJsonValue welches = schritt[QStringLiteral("schliesse")];
            if (welches.isString())
                EXPECT_FALSE(FensterNamens(welches.toString())->isVisible());
            else
                SchliesseFenster(fenster);
        } else if (schritt.contains(QStringLiteral("oeffne"))) {
            fenster->show();
        } else if (schritt.contains(QStringLiteral("taste")) && !schritt.contains(QStringLiteral("in"))) {
            // No control named: the key goes where the focus is.
            QWidget* fokus = QApplication::focusWidget();
            DrueckeTaste(fokus != nullptr ? fokus : fenster, Taste(schritt[QStringLiteral("taste")].toString()));
        } else {
            QString name;
            for (const char* art : {"klicke", "tippe", "fuege", "waehle", "in"})
                if (schritt.contains(QLatin1String(art))) name = schritt[QLatin1String(art)].toString();
            Bediene(Control(name), schritt);
        }
        QApplication::processEvents();
    }

    QJsonObject fall;
};

TEST_P(Fall, shows_the_worked_texts_whole_and_boxes_and_plays_back_the_same)
{
    int nummer = 0;
    for (const QJsonValue wert : fall[QStringLiteral("schritte")].toArray()) {
        const QJsonObject schritt = wert.toObject();
        SCOPED_TRACE("step " + std::to_string(++nummer));
        if (schritt.contains(QStringLiteral("fokus"))) {
            QWidget* w = Control(schritt[QStringLiteral("fokus")].toString());
            if (qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QComboBox*>(w) != nullptr)
                ErwarteFokusMitAuswahl(w);
            // And the keyboard is there: the window is the active one.
            QWidget* fokus = QApplication::focusWidget();
            EXPECT_TRUE(fokus != nullptr && (fokus == w || fokus->parentWidget() == w))
                << "the keyboard is on " << (fokus != nullptr ? fokus->objectName().toStdString() : "nothing");
            continue;
        }
        if (schritt.contains(QStringLiteral("laenge"))) {
            const QJsonObject laengen = schritt[QStringLiteral("laenge")].toObject();
            for (auto it = laengen.begin(); it != laengen.end(); ++it)
                EXPECT_EQ(Gezeigt(it.key()).size(), it.value().toInt()) << it.key().toStdString();
            continue;
        }
        if (schritt.contains(QStringLiteral("offen"))) {
            EXPECT_EQ(fenster->isVisible(), schritt[QStringLiteral("offen")].toBool());
            continue;
        }
        if (schritt.contains(QStringLiteral("sichtbar")) || schritt.contains(QStringLiteral("verborgen"))) {
            const bool sichtbar = schritt.contains(QStringLiteral("sichtbar"));
            for (const QJsonValue name :
                 schritt[sichtbar ? QStringLiteral("sichtbar") : QStringLiteral("verborgen")].toArray())
                EXPECT_EQ(Control(name.toString())->isVisibleTo(fenster), sichtbar) << name.toString().toStdString();
            continue;
        }
        if (schritt.contains(QStringLiteral("ungueltig"))) {
            auto* box = qobject_cast<TComboBox*>(Control(schritt[QStringLiteral("ungueltig")].toString()));
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->Ungueltig());
            continue;
        }
        if (schritt.contains(QStringLiteral("erwarte"))) {
            const QJsonObject erwartet = schritt[QStringLiteral("erwarte")].toObject();
            for (auto it = erwartet.begin(); it != erwartet.end(); ++it)
                EXPECT_EQ(Gezeigt(it.key()), it.value().toString()) << it.key().toStdString();
            // Extreme inputs are looked at where windows flow (the page on a
            // phone); the designed layout has room for a manager's numbers.
            if (fall[QStringLiteral("fluss")].toBool()) continue;
            const QStringList abgeschnitten = AbgeschnitteneTexte(fenster);
            EXPECT_TRUE(abgeschnitten.isEmpty()) << abgeschnitten.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        const std::vector<Meldung> boxen = BeantworteBoxen([&] { Handle(schritt); });
        const QJsonArray erwartet = schritt[QStringLiteral("box")].toArray();
        ASSERT_EQ(boxen.size(), static_cast<std::size_t>(erwartet.size()));
        for (std::size_t i = 0; i < boxen.size(); ++i) {
            const QJsonObject box = erwartet[static_cast<qsizetype>(i)].toObject();
            ErwarteBox(boxen[i],
                       {box[QStringLiteral("titel")].toString(), box[QStringLiteral("text")].toString(),
                        box[QStringLiteral("fehler")].toBool() ? QMessageBox::Critical : QMessageBox::NoIcon});
        }
    }

    // Played back: the steps as the page keeps them, read and played into
    // a fresh program, with no box; every window then shows the same.
    const QString name = fall[QStringLiteral("fenster")].toString();
    rz::Fenster* programmfenster = Programmfenster(name);
    ASSERT_NE(programmfenster, nullptr);
    if (!programmfenster->MerktEingaben()) return;
    const std::string text = rz::SchreibeVerlauf(programmfenster->Name(), programmfenster->Schritte());
    std::vector<QStringList> vorher;
    for (rz::Fenster* f : Application->Forms()) vorher.push_back(Bild(f->Form()));
    fenster->hide();
    fenster = nullptr;
    StarteNeu();
    FormatSettings.DecimalSeparator = fall[QStringLiteral("trenner")].toString(QStringLiteral(".")).toStdString();
    const rz::GelesenerVerlauf gelesen = rz::LiesVerlauf(text, rz::SpeicherGrenzen);
    ASSERT_EQ(gelesen.fehler, "") << text;
    ASSERT_EQ(gelesen.fenster, name.toStdString());
    ErwarteKeineBox([&] { EXPECT_EQ(Programmfenster(name)->Spiele(gelesen.schritte), ""); });
    EXPECT_EQ(rz::SchreibeVerlauf(gelesen.fenster, Programmfenster(name)->Schritte()), text);
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        const QStringList nachher = Bild(Application->Forms()[i]->Form());
        ASSERT_EQ(nachher.size(), vorher[i].size());
        for (qsizetype z = 0; z < nachher.size(); ++z) EXPECT_EQ(nachher[z], vorher[i][z]) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Fenster, Fall, testing::ValuesIn(FallNamen()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
