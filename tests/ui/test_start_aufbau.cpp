// The program's windows as first shown, and its pictures.
#include "support/Fensterliste.h"
#include "support/ProgrammTest.h"

#include <QImageReader>
#include <QResource>

namespace {

using StartAufbau = ProgrammTest;

// The start creates the windows of the table in its order, each into its
// reference and built from the layout of its unit.
TEST_F(StartAufbau, the_windows_are_those_of_the_table_in_its_order)
{
    const std::vector<Fensterzeile> tabelle = Fensterliste();
    const auto& erzeugt = Application->Forms();
    ASSERT_EQ(erzeugt.size(), tabelle.size());
    EXPECT_EQ(Application->MainForm(), Hauptprogramm);
    for (std::size_t i = 0; i < erzeugt.size(); ++i) {
        SCOPED_TRACE(tabelle[i].unit);
        EXPECT_EQ(erzeugt[i], tabelle[i].fenster);
        EXPECT_EQ(erzeugt[i]->Form()->objectName(), tabelle[i].name);
    }
}

// Labels are measured only when their window is first shown: every label of
// every window is then as wide as its text, as if measured at start.
TEST_F(StartAufbau, every_window_shows_its_labels_fitted_at_its_first_showing)
{
    int gemessen = 0;
    for (TForm* fenster : Dialoge()) {
        fenster->show();
        QApplication::processEvents();
        for (TLabel* label : fenster->findChildren<TLabel*>()) {
            // The windows the main menu owns are shown on their own.
            if (!label->AutoSize() || label->window() != fenster) continue;
            const QRect gezeigt = label->geometry();
            label->PasseAnText();
            EXPECT_EQ(gezeigt, label->geometry())
                << fenster->objectName().toStdString() << "." << label->objectName().toStdString();
            ++gemessen;
        }
        fenster->hide();
    }
    EXPECT_GT(gemessen, 50);
}

// BMP is read without an image plugin, and stored data needs no decompressor.
TEST_F(StartAufbau, the_pictures_are_uncompressed_bitmaps)
{
    const struct {
        const char* pfad;
        QSize groesse;
    } bilder[] = {{":/bilder/banner.bmp", {468, 60}},
                  {":/bilder/autorfoto.bmp", {128, 127}},
                  {":/bilder/mainicon.bmp", {32, 32}},
                  {":/bilder/info.bmp", {32, 32}}};
    for (const auto& bild : bilder) {
        SCOPED_TRACE(bild.pfad);
        const QResource daten(QString::fromLatin1(bild.pfad));
        ASSERT_TRUE(daten.isValid());
        EXPECT_EQ(daten.compressionAlgorithm(), QResource::NoCompression);
        QImageReader leser(QString::fromLatin1(bild.pfad), "bmp");
        leser.setAutoDetectImageFormat(false);
        EXPECT_EQ(leser.read().size(), bild.groesse) << leser.errorString().toStdString();
    }
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}

}  // namespace
