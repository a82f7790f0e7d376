// Pictures in fields: the browse dialog with its preview, inserting and deleting a picture in
// the view, every picture format drawn at its fitted place, stored labels loading their
// pictures again.
#include <Magick++.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "Testdaten.h"
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/Bilddurchsuchen.h"
#include "editor/ansicht/CEditEx.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/model/Bildladen.h"
#include "editor/model/Datenbankpfade.h"
#include "editor/model/Schildbearbeitung.h"
#include "editor/zeichnung/Aufkleberzeichnung.h"
#include "platform/kern/Ini.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "tests/support/Zugaenglichkeit.h"

namespace varnelo::test {
namespace {

namespace b = editor::befehl;
namespace fs = std::filesystem;

// Runs the picture commands on a real view of a sheet with two labels of two fields. Tests create
// picture files with bild(), put a prepared answer in place of the browse dialog with waehle(),
// click into a field and run a command, then look at the field in the view's document. The
// prepared answer is set globally, and the view can be replaced in the middle of a test by
// baueAnsicht().
class Grafik : public Datenordner {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    // Magick++ has to be initialised before bild() creates its first image.
    Magick::InitializeMagick(nullptr);
    format_ = pfad("Format.mdb");
    schildtyp::erstelleFormatdatenbank(bogen(format_, 2, 2));
    legeArchivAn(editor::archivPfad(format_), 2);
    baueAnsicht();
    // bild() writes into this folder, and writing an image does not create missing folders.
    fs::create_directories(pfad("Bilder"));
  }
  // The function set by waehle() holds a pointer to this fixture. It must be removed before the
  // fixture goes, or a later browse command would call into a destroyed object.
  void TearDown() override { editor::setzeBildauswahl(nullptr); }
  // A new sheet, its labels filled from the given archive rows.
  void baueAnsicht(const std::vector<int>& positionen = {}) {
    // Replaces the view and with it the document, so references obtained from feld() before this
    // call are no longer valid.
    ansicht_ = zeigeAnsicht(format_, positionen);
    ansicht_->erstAktualisierung();
  }
  // A picture of 40 x 10 pixels, all red, in the given format.
  std::string bild(const std::string& name, const char* format) {
    Magick::Image b(Magick::Geometry(40, 10), Magick::Color("red"));
    b.magick(format);
    const std::string p = pfad("Bilder/" + name);
    b.write(p);
    return p;
  }
  // Gives the pixel in the middle of field j on label i, from millimetres times the scale. Labels
  // start at 7 mm and are 60 mm wide, so the middle is 37. For label 1, field 0 the height is 10 +
  // 26 + 2 + 2.5 = 40.5 mm.
  QPoint mitte(int i, int j) const {
    const double s = ansicht_->massstab();
    return QPoint(int(s * 37), int(s * (10 + 26 * i + 2 + 6 * j + 2.5)));
  }
  // Answers in place of the browse dialog: 1 means a file was chosen, -1 cancelled, and 0 leads on
  // to the standard file dialog. The path parameter works both ways, bringing the start folder in,
  // which is kept for the checks, and taking the chosen file out.
  void waehle(int ergebnis, const std::string& datei) {
    editor::setzeBildauswahl([this, ergebnis, datei](QWidget*, std::string& pfad) {
      startOrdner_ = pfad;
      if (ergebnis == 1) pfad = datei;
      return ergebnis;
    });
  }
  editor::FeldEintrag& feld(int i, int j) { return ansicht_->dokument().Aufkleber[i].Felder[j]; }
  // Reads the remembered picture folder. The marker "<fehlt>" comes back when none was written,
  // which keeps a missing entry apart from an empty one.
  std::string einstellung() {
    return platform::iniLesen("Path", "Bild", "<fehlt>", platform::iniPuffer, editor::anwendung().einstellungsDatei());
  }

  std::string format_, startOrdner_;
  std::unique_ptr<editor::CKelvoView> ansicht_;
};

TEST_F(Grafik, EinfuegenNurImEditorUndAbbrechenLaesstAllesOffen) {
  // No edit box is open yet, so the command answers with a message and leaves the fields alone.
  ansicht_->fuehreBefehlAus(b::GrafikEinfuegen);
  EXPECT_EQ(meldungen_.texte, QStringList{platform::zeichenkette(1163)});

  waehle(-1, "");
  ansicht_->klicke(mitte(0, 1));
  ansicht_->fuehreBefehlAus(b::GrafikEinfuegen);
  EXPECT_EQ(feld(0, 1).Typ, editor::FeldTyp::Text);
  EXPECT_NE(ansicht_->editor(), nullptr) << "the edit box stays open";
  EXPECT_EQ(startOrdner_, QDir::currentPath().toStdString()) << "no folder kept yet";
}

TEST_F(Grafik, GewaehltesBildWirdGeladenUndSeinOrdnerGemerkt) {
  const std::string datei = bild("logo.bmp", "BMP");
  waehle(1, datei);
  ansicht_->klicke(mitte(1, 0));
  // Text typed before the picture is chosen is lost: the field's text becomes the path of the
  // file.
  QTest::keyClicks(ansicht_->editor(), "verworfen");
  ansicht_->fuehreBefehlAus(b::GrafikEinfuegen);
  EXPECT_EQ(ansicht_->editor(), nullptr);
  EXPECT_EQ(feld(1, 0).Typ, editor::FeldTyp::Bild);
  EXPECT_EQ(feld(1, 0).Text, datei);
  EXPECT_EQ(feld(1, 0).BildBreite, 40);
  EXPECT_EQ(feld(1, 0).BildHoehe, 10);
  EXPECT_EQ(einstellung(), pfad("Bilder"));

  // The next time starts in that folder.
  waehle(-1, "");
  ansicht_->klicke(mitte(1, 1));
  ansicht_->fuehreBefehlAus(b::GrafikEinfuegen);
  EXPECT_EQ(startOrdner_, pfad("Bilder"));
}

TEST_F(Grafik, AndereAntwortFuehrtZurStandardauswahlOhneDenOrdnerZuMerken) {
  const std::string datei = bild("foto.jpg", "JPEG");
  waehle(0, "");
  // The command blocks in the modal dialog, so the answer has to be queued beforehand. The timer
  // fires once the dialog runs its own event loop.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->nameFilters().contains(QStringLiteral("PaintBrush (*.pcx)")));
    // The name belongs to the input line of Qt's own file dialog. A native system dialog would
    // have no such child to find.
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(datei));
    // QFileDialog makes accept() protected, while it is public in QDialog. The call is virtual, so
    // the file dialog's own version still runs.
    static_cast<QDialog*>(dialog)->accept();
  });
  ansicht_->klicke(mitte(0, 0));
  ansicht_->fuehreBefehlAus(b::GrafikEinfuegen);
  EXPECT_EQ(feld(0, 0).Typ, editor::FeldTyp::Bild);
  EXPECT_EQ(feld(0, 0).Text, datei);
  EXPECT_FALSE(feld(0, 0).BildDaten.isNull());
  // The folder is remembered for answer 1 of the browse dialog, not for a file picked in the
  // standard dialog.
  EXPECT_EQ(einstellung(), "<fehlt>");
}

TEST_F(Grafik, LoeschenNurAnBildfeldern) {
  ansicht_->fuehreBefehlAus(b::GrafikLoeschen);
  ansicht_->waehle(0, 0);
  ansicht_->fuehreBefehlAus(b::GrafikLoeschen);
  // Two different refusals in this order: first nothing was selected, then the selected field held
  // text and no picture.
  EXPECT_EQ(meldungen_.texte, (QStringList{platform::zeichenkette(1163), platform::zeichenkette(1164)}));
  feld(0, 0).Typ = editor::FeldTyp::Bild;
  feld(0, 0).Text = bild("weg.bmp", "BMP");
  feld(0, 0).Drehung = 1;
  // Loads real pixels first, as the check for an empty picture after deleting would otherwise
  // prove nothing.
  ladeBild(feld(0, 0));
  ansicht_->fuehreBefehlAus(b::GrafikLoeschen);
  EXPECT_EQ(feld(0, 0).Typ, editor::FeldTyp::Text);
  EXPECT_EQ(feld(0, 0).Text, "");
  EXPECT_TRUE(feld(0, 0).BildDaten.isNull());
  EXPECT_EQ(ansicht_->gewaehltesFeld(), -1);
}

TEST_F(Grafik, JedesFormatWirdInSeinRechteckGezeichnet) {
  // Four pixels to the millimetre, so the 60 x 30 mm label becomes an image of 240 x 120 pixels.
  const double s = 4;
  for (const char* format : {"BMP", "JPEG", "TIFF", "PCX"}) {
    SCOPED_TRACE(format);
    editor::FeldEintrag f;
    f.X = 0, f.Y = 0, f.W = 60, f.H = 30;
    f.Typ = editor::FeldTyp::Bild;
    f.Text = bild(std::string("bild.") + format, format);
    ASSERT_TRUE(ladeBild(f));
    editor::AufkleberEintrag a;
    a.W = 60, a.H = 30, a.FeldAnzahl = 1;
    a.Felder[0] = f;
    QImage blatt(int(s * 60), int(s * 30), QImage::Format_RGB32);
    blatt.fill(Qt::white);
    QPainter maler(&blatt);
    maler.setBrush(Qt::white);
    zeichneAufkleber(maler, a, 0, 0, 0, s);
    maler.end();
    // The field is 2:1 and the picture 4:1, so a picture that keeps its proportions cannot fill
    // the height and must leave part of the field white.
    const QRect ziel = editor::bildRechteck(s, 0, 0, 60, 30, 40, 10, 0);
    ASSERT_FALSE(ziel.isEmpty());
    EXPECT_EQ(ziel.width(), 4 * ziel.height()) << "the picture keeps its proportions";
    const QRgb mitte = blatt.pixel(ziel.center());
    // Limits instead of exact red, because JPEG does not give colours back exactly.
    EXPECT_GT(qRed(mitte), 200);
    EXPECT_LT(qGreen(mitte), 60);
    EXPECT_EQ(blatt.pixel(ziel.left() + ziel.width() / 2, ziel.top() - 3), qRgb(255, 255, 255)) << "nothing above it";
  }
}

TEST_F(Grafik, GespeichertesBildKommtWiederUndVerschobenBleibtDerPfad) {
  const std::string datei = bild("marke.tif", "TIFF");
  feld(0, 1).Typ = editor::FeldTyp::Bild;
  feld(0, 1).Text = datei;
  ASSERT_TRUE(ladeBild(feld(0, 1)));
  // A copy of the label loads a picture of its own.
  ansicht_->dokument().Aufkleber[1].Felder[1] = editor::FeldEintrag{};
  schildEinfuegen(ansicht_->dokument().Aufkleber[0], ansicht_->dokument().Aufkleber[1], 2);
  // The target field was emptied just before, so a width of 40 can only come from the inserted
  // label.
  EXPECT_EQ(feld(1, 1).BildBreite, 40);
  ansicht_->fuehreBefehlAus(b::Speichern1999);
  // Taken as a plain number before the view is rebuilt, since the document it comes from is then
  // gone.
  const int zeile = ansicht_->dokument().Aufkleber[0].ArchivNummer;
  ASSERT_GE(zeile, 0);

  baueAnsicht({zeile});
  EXPECT_EQ(feld(0, 1).Typ, editor::FeldTyp::Bild);
  EXPECT_EQ(feld(0, 1).BildHoehe, 10);
  EXPECT_FALSE(feld(0, 1).BildDaten.isNull());

  fs::rename(datei, pfad("Bilder/verschoben.tif"));
  baueAnsicht({zeile});
  EXPECT_EQ(feld(0, 1).Typ, editor::FeldTyp::Bild);
  // Type and path come from the archive row and survive the move of the file. What is missing is
  // the pixels.
  EXPECT_EQ(feld(0, 1).Text, datei);
  EXPECT_TRUE(feld(0, 1).BildDaten.isNull()) << "an empty frame";
}

TEST_F(Grafik, GleicheDateiEinmalGeladenGeaenderteNeu) {
  const std::string datei = bild("gemeinsam.bmp", "BMP");
  editor::FeldEintrag a, b, c;
  for (editor::FeldEintrag* f : {&a, &b}) {
    f->Typ = editor::FeldTyp::Bild;
    f->Text = datei;
    ASSERT_TRUE(ladeBild(*f));
  }
  // Compares addresses, not colours. constBits() leaves shared image data shared, whereas bits()
  // would detach a copy and make the two differ.
  EXPECT_EQ(a.BildDaten.constBits(), b.BildDaten.constBits()) << "one decoded picture for both fields";
  // The file replaced by another picture: the next load shows the new one, the fields that
  // had the old one keep it.
  Magick::Image neu(Magick::Geometry(30, 20), Magick::Color("green"));
  neu.magick("BMP");
  // Same path, other content: a load that went by the name alone would hand out the old 40 x 10
  // picture again.
  neu.write(datei);
  c.Typ = editor::FeldTyp::Bild;
  c.Text = datei;
  ASSERT_TRUE(ladeBild(c));
  EXPECT_EQ(c.BildBreite, 30);
  EXPECT_GT(qGreen(c.BildDaten.pixel(5, 5)), 100);
  EXPECT_EQ(a.BildDaten.width(), 40);
}

TEST_F(Grafik, DurchsuchenZeigtDieVorschauUndGibtDieDatei) {
  const std::string datei = bild("vorschau.pcx", "PCX");
  // Holds the start folder on the way in and the chosen file on the way out. It hides the
  // fixture's pfad(), hence the this-> here and below.
  std::string pfad = this->pfad("Bilder");
  bool vorschau = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<editor::Bilddurchsuchen*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Durchsuchen"));
    EXPECT_TRUE(dialog->findChild<QCheckBox*>(QStringLiteral("1171"))->isChecked());
    dialog->auswahl()->selectFile(QString::fromStdString(datei));
    dialog->zeigeVorschau(QString::fromStdString(datei));
    // Noted in a variable because the dialog is finished when the result is checked. It also shows
    // that the queued function really got this far.
    vorschau = !dialog->vorschau()->pixmap().isNull();
    static_cast<QDialog*>(dialog->auswahl())->accept();
  });
  EXPECT_EQ(editor::bildDurchsuchen(nullptr, pfad), 1);
  EXPECT_TRUE(vorschau);
  EXPECT_EQ(pfad, datei);

  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  std::string abgebrochen = this->pfad("Bilder");
  // Closing the dialog counts as cancelling, and the path passed in must stay as it was.
  EXPECT_EQ(editor::bildDurchsuchen(nullptr, abgebrochen), -1);
  EXPECT_EQ(abgebrochen, this->pfad("Bilder"));

  editor::Bilddurchsuchen dialog(pfad);
  dialog.show();
  // Joined into one text so that a failure prints which elements lack a clear name.
  EXPECT_EQ(ohneKlarenNamen(&dialog).join(QStringLiteral(" | ")).toStdString(), "");
  dialog.zeigeVorschau(QString::fromStdString(datei));  // a picture instead of the text
  EXPECT_EQ(ohneKlarenNamen(&dialog).join(QStringLiteral(" | ")).toStdString(), "");
}

}  // namespace
}  // namespace varnelo::test
