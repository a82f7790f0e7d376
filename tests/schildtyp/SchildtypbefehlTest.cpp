// The command line's label types from the label-sheet library, as a whole process: small library
// files imported into a real data directory, labels stored through the list import and printed
// through the batch print, read back from the PDF; the export read in again; and every refused
// call with its exit code, leaving the data directory as it was.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <filesystem>
#include <map>

#include "Druckdaten.h"
#include "editor/model/Schildtypsuche.h"
#include "schildtyp/model/Schildtyp.h"
#include "tests/schildtyp/Probeboegen.h"
#include "tests/support/Programmlauf.h"

namespace varnelo::test {
namespace {

// A label's top left corner in millimetres, with y counted downwards from the top edge of the
// page.
struct Lage {
  double x, y;
};

// The labels of the grids as a sheet is read: top to bottom, within a row left to right.
std::vector<Lage> lagen(const std::vector<Proberaster>& raster) {
  std::vector<Lage> l;
  // Each grid is unrolled row by row: nx 2, ny 1, x0 10 and dx 50 give x 10 and 60. Grids follow
  // one another, so two of them side by side are not in reading order yet.
  for (const Proberaster& r : raster)
    for (int j = 0; j < r.ny; ++j)
      for (int i = 0; i < r.nx; ++i) l.push_back({r.x0 + i * r.dx, r.y0 + j * r.dy});
  // Tops that differ by up to 0.005 count as one row, so that rounding in y0 + j * dy does not
  // tear apart a row made of two grids. Labels at (80, 10.000) and (5, 10.003) come out as 5, then
  // 80.
  std::stable_sort(l.begin(), l.end(),
                   [](const Lage& a, const Lage& b) { return std::abs(a.y - b.y) > 0.005 ? a.y < b.y : a.x < b.x; });
  return l;
}

// Writes UTF-8 and replaces an existing file; the QFile closes on return, so the program started
// next reads the whole content. ASSERT_TRUE ends only this helper, and the calling test runs on.
void schreibe(const std::string& pfad, const QString& inhalt) {
  QFile f(QString::fromStdString(pfad));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(inhalt.toUtf8());
}

using Lauf = Programmlauf;

// Every call to the program is a process of its own, so one call hands its results to the next
// only through files. The brand Probe, made in SetUp, already holds a type before the first
// import.
class Schildtypbefehl : public Datenordner {
 protected:
  // The catalogue names T3.mdb, and the format and the archive D_T3.mdb stand next to it in the
  // brand's folder, which has to exist before they are written.
  void SetUp() override {
    Datenordner::SetUp();
    legeMarkenAn(pfad("Marken.mdb"), {{"Probe", "Probe\\", "Schilder zur Probe"}});
    std::filesystem::create_directories(pfad("Probe"));
    legeKatalogAn(pfad("Probe/Database.mdb"), {{"T3.mdb", "Probe Dreier"}});
    legeFormatAn(pfad("Probe/T3.mdb"), gitterFormat("Probe Dreier", 3, 1));
    legeArchivAn(pfad("Probe/D_T3.mdb"), 3);
    ASSERT_TRUE(dateien_.isValid());
  }

  Lauf rufe(const QStringList& argumente) { return laufeProgramm(QStringLiteral(VARNELO_PROGRAMM), argumente); }
  QString daten() const { return QString::fromStdString(verzeichnis_); }
  std::string datei(const std::string& name) const {
    return dateien_.filePath(QString::fromStdString(name)).toStdString();
  }

  QTemporaryDir dateien_;  // the library files and the outputs, outside the data directory
};

// Takes each sheet through the whole round: import, comparison with the grids, list import, print,
// export, second import. All sheets share one data directory, so their names must differ, as a
// type the brand already has is refused. A failed ASSERT ends the test and leaves out the sheets
// that follow.
TEST_F(Schildtypbefehl, BibliotheksboegenWerdenGedrucktWoIhreEtikettenLiegen) {
  for (const Probebogen& f : probeboegen()) {
    SCOPED_TRACE(f.name);
    const std::string bibliothek = datei(std::string(f.teil) + "-templates.xml");
    schreibe(bibliothek, bibliotheksdatei(f.vorlagen));
    // Two fields where two lines of the default font fit, one on a low label.
    const int felder = f.hoehe >= 20 ? 2 : 1;
    const Lauf import = rufe({"--schildtyp-import", QString::fromStdString(bibliothek), "--teil", f.teil, "--brand",
                              "Probe", "--felder", QString::number(felder), "--data", daten()});
    ASSERT_EQ(import.code, 0) << import.fehler.toStdString();
    EXPECT_EQ(import.ausgabe, QString::fromUtf8(f.bezeichnung));

    // The format database holds the file's positions.
    const editor::Schildtypfund fund = editor::findeSchildtypDatei(verzeichnis_, "Probe", f.bezeichnung);
    ASSERT_TRUE(fund.ok) << fund.meldung.toStdString();
    const schildtyp::Schildtyp format = schildtyp::leseSchildtyp(fund.format);
    const std::vector<Lage> soll = lagen(f.raster);
    // The loop below indexes both lists, so a wrong count has to end the test here.
    ASSERT_EQ(format.aufkleber.size(), soll.size());
    EXPECT_EQ(format.breite.ganzeMillimeter(), static_cast<int>(f.papierBreite));
    EXPECT_EQ(format.hoehe.ganzeMillimeter(), static_cast<int>(f.papierHoehe));
    EXPECT_EQ(format.felder.size(), static_cast<std::size_t>(felder));
    for (std::size_t k = 0; k < soll.size(); ++k) {
      SCOPED_TRACE("Schild " + std::to_string(k + 1));
      // The comparison goes by index: the import has to store the labels in reading order,
      // whatever the order of the grids in the file.
      EXPECT_NEAR(format.aufkleber[k].x.wert(), soll[k].x, 0.05);
      EXPECT_NEAR(format.aufkleber[k].y.wert(), soll[k].y, 0.05);
      EXPECT_NEAR(format.aufkleber[k].w.wert(), f.breite, 0.05);
      EXPECT_NEAR(format.aufkleber[k].h.wert(), f.hoehe, 0.05);
    }

    // One stored label for every position, through the list import, then the batch print.
    QString liste;
    // arg replaces both %1 markers, so k = 3 gives the line S3;T3. There are as many lines as
    // positions, which fills exactly one sheet.
    for (std::size_t k = 1; k <= soll.size(); ++k) liste += QStringLiteral("S%1;T%1\n").arg(k);
    const std::string listendatei = datei(std::string(f.teil) + ".csv");
    schreibe(listendatei, liste);
    const Lauf gespeichert = rufe({"--import-liste", QString::fromStdString(listendatei), "--brand", "Probe", "--type",
                                   f.bezeichnung, "--spalten", felder == 2 ? "1=1,2=2" : "1=1", "--data", daten()});
    ASSERT_EQ(gespeichert.code, 0) << gespeichert.fehler.toStdString();
    const std::string pdf = datei(std::string(f.teil) + ".pdf");
    const Lauf druck = rufe(
        {"--print-pdf", QString::fromStdString(pdf), "--brand", "Probe", "--type", f.bezeichnung, "--data", daten()});
    ASSERT_EQ(druck.code, 0) << druck.fehler.toStdString();
    const PdfInhalt inhalt = lesePdf(pdf);
    // A second page would mean more stored labels than positions, and label k + 1 could then no
    // longer be expected at soll[k].
    ASSERT_EQ(inhalt.seiten.size(), 1u);
    for (std::size_t k = 0; k < soll.size(); ++k) {
      QStringList texte = {QStringLiteral("S%1").arg(k + 1)};
      if (felder == 2) texte << QStringLiteral("T%1").arg(k + 1);
      for (const QString& text : texte) {
        SCOPED_TRACE(text.toStdString());
        const PdfWort* w = inhalt.wort(text);
        ASSERT_NE(w, nullptr);
        // The word's box has to lie inside its own label, with 0.1 mm to spare: a label at x 9 and
        // 192 wide allows 8.9 to 201.1.
        EXPECT_GE(w->links, soll[k].x - 0.1);
        EXPECT_LE(w->rechts, soll[k].x + f.breite + 0.1);
        EXPECT_GE(w->oben, soll[k].y - 0.1);
        EXPECT_LE(w->unten, soll[k].y + f.hoehe + 0.1);
      }
    }

    // Exported and imported again into another brand: the same sheet.
    const std::string export_ = datei(std::string(f.teil) + "-export-templates.xml");
    const Lauf ausgabe = rufe(
        {"--schildtyp-export", f.bezeichnung, QString::fromStdString(export_), "--brand", "Probe", "--data", daten()});
    ASSERT_EQ(ausgabe.code, 0) << ausgabe.fehler.toStdString();
    // The same name would be refused within Probe, hence the other brand, which the import has to
    // create itself. Without --felder the number of fields may differ, so it is not compared.
    const Lauf zurueck = rufe({"--schildtyp-import", QString::fromStdString(export_), "--teil", f.teil, "--brand",
                               "Zurück", "--data", daten()});
    ASSERT_EQ(zurueck.code, 0) << zurueck.fehler.toStdString();
    const editor::Schildtypfund wieder =
        editor::findeSchildtypDatei(verzeichnis_, "Zurück", zurueck.ausgabe.toStdString());
    ASSERT_TRUE(wieder.ok) << wieder.meldung.toStdString();
    const schildtyp::Schildtyp kopie = schildtyp::leseSchildtyp(wieder.format);
    // The paper size has to survive the way through the file exactly, the positions and the corner
    // to within 1e-6.
    EXPECT_EQ(kopie.breite.wert(), format.breite.wert());
    EXPECT_EQ(kopie.hoehe.wert(), format.hoehe.wert());
    EXPECT_EQ(kopie.ausrichtung, format.ausrichtung);
    EXPECT_NEAR(kopie.ecke.wert(), format.ecke.wert(), 1e-6);
    ASSERT_EQ(kopie.aufkleber.size(), format.aufkleber.size());
    for (std::size_t k = 0; k < soll.size(); ++k) {
      EXPECT_NEAR(kopie.aufkleber[k].x.wert(), format.aufkleber[k].x.wert(), 1e-6);
      EXPECT_NEAR(kopie.aufkleber[k].y.wert(), format.aufkleber[k].y.wert(), 1e-6);
      EXPECT_NEAR(kopie.aufkleber[k].w.wert(), format.aufkleber[k].w.wert(), 1e-6);
      EXPECT_NEAR(kopie.aufkleber[k].h.wert(), format.aufkleber[k].h.wert(), 1e-6);
    }
  }
}

// Every file below the folder with a digest of its content.
std::map<QString, QByteArray> abbild(const QString& ordner) {
  std::map<QString, QByteArray> dateien;
  // Hidden files count too, so a leftover one would show. Directories themselves are not listed,
  // only the files in them.
  for (QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
    const QString pfad = it.next();
    QFile f(pfad);
    dateien[pfad] = f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) : "?";
  }
  return dateien;
}

// A first import has to succeed so that the cases find Zweckform 4760 in place; after that both
// directories are recorded, and compared again after every refused call.
TEST_F(Schildtypbefehl, AbgewieseneAufrufeSchreibenNichts) {
  const std::string gut = datei("gut-templates.xml");
  // Apart from the first, each template has one reason for refusal. VIELE has 10 x 20 = 200
  // labels, though the last ends at 123 x 243 mm and fits on A4. In ENG the columns stand 65 mm
  // apart with labels 70 mm wide, so they overlap by 5 mm.
  schreibe(gut, bibliotheksdatei(R"(
      <Template brand="Zweckform" part="4760" size="A4"><Label-rectangle id="0" width="192mm" height="38mm">
        <Layout nx="1" ny="7" x0="9mm" y0="15.5mm" dx="0" dy="38mm"/></Label-rectangle></Template>
      <Template brand="Zweckform" part="RUND" size="A4"><Label-round id="0" radius="20mm"/></Template>
      <Template brand="Zweckform" part="VIELE" size="A4"><Label-rectangle id="0" width="10mm" height="10mm">
        <Layout nx="10" ny="20" x0="5mm" y0="5mm" dx="12mm" dy="12mm"/></Label-rectangle></Template>
      <Template brand="Zweckform" part="ENG" size="A4"><Label-rectangle id="0" width="70mm" height="30mm">
        <Layout nx="3" ny="2" x0="0mm" y0="10mm" dx="65mm" dy="35mm"/></Label-rectangle></Template>)"));
  // The text breaks off inside a tag, so the XML cannot be parsed.
  const std::string kaputt = datei("kaputt-templates.xml");
  schreibe(kaputt, bibliotheksdatei(R"(<Template brand="Zweckform" part="4760" size="A4"><Label-rectangle)"));
  const std::string notiz = datei("notiz.txt");
  schreibe(notiz, QStringLiteral("Nicht überschreiben"));
  // Without --brand the brand comes from the file, which is why the cases look for the type under
  // Zweckform.
  const Lauf vorher = rufe({"--schildtyp-import", QString::fromStdString(gut), "--teil", "4760", "--data", daten()});
  ASSERT_EQ(vorher.code, 0) << vorher.fehler.toStdString();
  const QString aus = QString::fromStdString(datei("aus-templates.xml"));

  const QString g = QString::fromStdString(gut);
  // Code 1 stands for a well-formed call that cannot be carried out, code 2 for a wrong command
  // line; meldung is a part of the expected error text. Asking for "rund" reaches the part RUND,
  // so the lookup ignores case. Since --data is appended to each call, the missing second value of
  // an export has to be noticed although another argument follows.
  struct Fall {
    QStringList argumente;
    int code;
    const char* meldung;
  } faelle[] = {
      {{"--schildtyp-import", g, "--teil", "9999"}, 1, "keinen Bogen mit dem Teil 9999"},
      {{"--schildtyp-import", g, "--teil", "rund"}, 1, "Runde Etiketten"},
      {{"--schildtyp-import", g, "--teil", "VIELE"}, 1, "höchstens 99"},
      {{"--schildtyp-import", g, "--teil", "ENG"}, 1, "überlappen"},
      {{"--schildtyp-import", g, "--teil", "4760"}, 1, "gibt es bei der Marke \"Zweckform\" schon"},
      {{"--schildtyp-import", QString::fromStdString(kaputt), "--teil", "4760"}, 1, "beschädigt"},
      {{"--schildtyp-import", QString::fromStdString(datei("fehlt.xml")), "--teil", "4760"}, 1, "gibt es nicht"},
      {{"--schildtyp-export", "Zweckform 9999", aus, "--brand", "Zweckform"}, 1, "9999"},
      {{"--schildtyp-export", "Zweckform 4760", aus, "--brand", "Unbekannt"}, 1, "Unbekannt"},
      {{"--schildtyp-export", "Zweckform 4760", QString::fromStdString(notiz), "--brand", "Zweckform"},
       1,
       "keine Datei der Etikettenbibliothek"},
      {{"--schildtyp-export", "Zweckform 4760", dateien_.path(), "--brand", "Zweckform"}, 1, "keine Datei"},
      {{"--schildtyp-import", g}, 2, "--teil"},
      {{"--schildtyp-import", g, "--teil", "4760", "--felder", "0"}, 2, "--felder"},
      {{"--schildtyp-import", g, "--teil", "4760", "--felder", "56"}, 2, "--felder"},
      {{"--schildtyp-import", g, "--teil", "4760", "--felder", "zwei"}, 2, "--felder"},
      {{"--schildtyp-import", g, "--teil", "4760", "--type", "X"}, 2, "--type"},
      {{"--schildtyp-import", g, "--teil", "4760", "--schildtyp-export", "A", aus}, 2, "--schildtyp-export"},
      {{"--schildtyp-export", "Zweckform 4760"}, 2, "zwei Werte"},
      {{"--schildtyp-export", "Zweckform 4760", "--brand", "Zweckform"}, 2, "zwei Werte"},
      {{"--schildtyp-export", "Zweckform 4760", aus}, 2, "--brand"},
      {{"--schildtyp-export", "Zweckform 4760", aus, "--brand", "Zweckform", "--teil", "1"}, 2, "--teil"},
      {{"--print-pdf", aus, "--brand", "Probe", "--type", "Probe Dreier", "--felder", "2"}, 2, "--felder"},
      {{"--archiv-auf-server", "--schildtyp-import", g, "--teil", "4760"}, 2, "--archiv-auf-server"},
  };
  const std::map<QString, QByteArray> datenVorher = abbild(daten()), dateienVorher = abbild(dateien_.path());
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.argumente.join(' ').toStdString());
    const Lauf lauf = rufe(f.argumente + QStringList{"--data", daten()});
    EXPECT_EQ(lauf.code, f.code) << lauf.fehler.toStdString();
    EXPECT_TRUE(lauf.fehler.contains(QString::fromUtf8(f.meldung))) << lauf.fehler.toStdString();
    EXPECT_TRUE(lauf.ausgabe.isEmpty()) << lauf.ausgabe.toStdString();
    EXPECT_EQ(abbild(daten()), datenVorher);
    EXPECT_EQ(abbild(dateien_.path()), dateienVorher);
  }
}

}  // namespace
}  // namespace varnelo::test
