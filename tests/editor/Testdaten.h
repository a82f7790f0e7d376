#pragma once
// A fresh data directory per test with real database files, the application state pointed
// at it and every message recorded.
#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/model/Anwendungszustand.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "storage/Archiv.h"
#include "storage/Erstellung.h"
#include "tests/support/Meldungsrekorder.h"

class QWidget;

namespace varnelo::editor {
class CKelvoDoc;
class CKelvoView;
}  // namespace varnelo::editor

namespace varnelo::test {

class Datenordner : public ::testing::Test {
 protected:
  void SetUp() override;
  std::string pfad(const std::string& relativ) const { return verzeichnis_ + relativ; }

  QTemporaryDir ordner_;
  std::string verzeichnis_;  // ends with "/"
  Meldungsrekorder meldungen_;
};

// A sheet format of `aufkleber` labels 60 x 25 mm (corner 3 mm) with `felder` horizontal
// fields of 50 x 5 mm stacked with 1 mm gaps, and `logos` logo boxes named `logoName`.
schildtyp::Bogenbeschreibung bogen(const std::string& datei, int aufkleber, int felder, int logos = 0,
                                   const std::string& logoName = "1680");
// Table Inhalt_Feld with Text_n/Type_n/Font_n for n = 1..felder, Aufkleber_Gruppe and
// Aufkleber_Vorlage, in a new protected file.
void legeArchivAn(const std::string& datei, int felder);
// The format database of bogen(format, aufkleber, felder) with its empty archive beside it.
void legeTypMitArchivAn(const std::string& format, int aufkleber, int felder);
// Database.mdb of a brand: Formate rows (Name, Bezeichnung).
void legeKatalogAn(const std::string& datei, const std::vector<std::pair<std::string, std::string>>& typen);
// Marken.mdb with rows (Markenname, Verzeichnis, Text).
void legeMarkenAn(const std::string& datei, const std::vector<std::vector<std::string>>& marken);
// Appends a template row named `name` and returns its position.
int legeVorlageAn(const std::string& vorlagenDatei, const std::string& name);

// A document of the format, its labels filled from the given archive rows, built through the
// open request.
std::unique_ptr<editor::CKelvoDoc> baueDokument(const std::string& format, const std::vector<int>& positionen);

// A label view of 400 x 600 pixels without a frame, shown, for a new document of the format
// whose labels are filled from the given archive rows; the caller builds it
// (erstAktualisierung) when the test needs it built.
std::unique_ptr<editor::CKelvoView> zeigeAnsicht(const std::string& format, const std::vector<int>& positionen = {});

// The demo sheet in the data directory `verzeichnis`: Demostart.mdb named after the Kestra
// type "KESTRA 1680 Breit kurz Karton" (2 labels of 2 fields) and D_Demostart.mdb whose one
// row holds `text` in its first field.
void legeDemobogenAn(const std::string& verzeichnis, const std::string& text, const storage::Feldattribute& attribute,
                     const std::string& schrift);
// That Kestra type: Kestra/Database.mdb naming "K 1680.mdb" and the format itself.
void legeKestratypAn(const std::string& verzeichnis);

// Points of a view of a bogen() sheet: the middle of field j of label i, and a point of label i
// beside all its fields (labels lie at (7, 10 + 26 i) mm, fields at (5, 2 + 6 j) mm inside).
QPoint feldmitte(const editor::CKelvoView& ansicht, int aufkleber, int feld);
QPoint schildrand(const editor::CKelvoView& ansicht, int aufkleber);
// Typed characters as the keyboard delivers them (umlauts too).
void tippe(QWidget* ziel, const QString& text);
// Picks row `zeile` of the register series dialog once it is open, and OK.
void waehleSerieImDialog(int zeile);
// Picks the font (bold, in points) in the font dialog once it is open, and OK.
void waehleSchriftImDialog(const char* name, int punkte);

int zeilenAnzahl(const std::string& datei, const std::string& tabelle);
std::string zelle(const std::string& datei, const std::string& tabelle, int position, const std::string& spalte);

}  // namespace varnelo::test
