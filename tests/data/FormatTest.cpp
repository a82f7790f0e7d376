// Every format database of the data folder, the demo sheet included: the stored value
// formats, the sheet geometry, and the archive that belongs to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Logobilder.h"
#include "Sqlcipher.h"

namespace varnelo::daten::test {
namespace {

// Runs one set of checks on each database that formatdateien selects, as one test instance per
// file. SetUp splits the parameter into folder and file name, from which the tests also derive the
// catalogue and the archive that belong to the format. The readers mass and ganzzahl check the
// stored text while converting it, so reading a value is itself a test. Labels are placed on the
// sheet, whereas fields and logos are placed relative to their label and are therefore checked
// against its size alone.
struct Rechteck {
  double x, y, w, h;
};

// All four comparisons are strict, so boxes that share an edge do not overlap: one from x = 10
// with width 90 and one from x = 100 are separate.
bool ueberlappen(const Rechteck& a, const Rechteck& b) {
  return a.x + a.w > b.x && b.x + b.w > a.x && a.y + a.h > b.y && b.y + b.h > a.y;
}

// The edges belong to the area, so a box may end exactly at breite or hoehe; there is no tolerance
// for rounding.
bool innerhalb(const Rechteck& r, double breite, double hoehe) {
  return r.x >= 0 && r.y >= 0 && r.x + r.w <= breite && r.y + r.h <= hoehe;
}

std::vector<std::string> formatdateien() {
  std::vector<std::string> aus;
  for (const std::string& d : alleDatenbanken()) {
    auto schnitt = d.rfind('/');
    std::string datei = schnitt == std::string::npos ? d : d.substr(schnitt + 1);
    // Leaves out catalogues and archives by file name, while the result keeps the folder:
    // "Kestra/K1685.mdb" stays and "Kestra/D_K1685.mdb" goes. Demostart.mdb stays too, since its
    // name does not begin with "D_".
    if (datei == "Marken.mdb" || datei == "register.mdb" || datei == "Database.mdb" || datei.rfind("D_", 0) == 0)
      continue;
    aus.push_back(d);
  }
  return aus;
}

class Formatdatenbank : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    db_ = &inhalt(datenOrdner() + GetParam());
    auto schnitt = GetParam().rfind('/');
    // The folder keeps its slash so that names can be appended directly: "Kestra/K1685.mdb" splits
    // into "Kestra/" and "K1685.mdb". A file directly in the data folder gets an empty ordner_.
    ordner_ = schnitt == std::string::npos ? "" : GetParam().substr(0, schnitt + 1);
    datei_ = GetParam().substr(ordner_.size());
  }
  const Tabelle& tabelle(const std::string& name) const { return db_->tabelle(name); }
  // Each measure must be in stored form before it is used.
  double mass(const Tabelle& t, int zeile, const std::string& spalte) const {
    const std::string& w = t.wert(zeile, spalte);
    EXPECT_TRUE(istMass(w)) << spalte << " = \"" << w << "\"";
    return alsMass(w);
  }
  int ganzzahl(const Tabelle& t, int zeile, const std::string& spalte) const {
    const std::string& w = t.wert(zeile, spalte);
    EXPECT_TRUE(istGanzzahl(w)) << spalte << " = \"" << w << "\"";
    // EXPECT_TRUE records a failure but does not return, so text that is no integer must be kept
    // from std::stoi, which could throw; the caller then goes on with 0.
    return istGanzzahl(w) ? std::stoi(w) : 0;
  }
  Rechteck schild(int i) const {
    const Tabelle& a = tabelle("Aufkleber");
    return {mass(a, i, "Aufkleber_X"), mass(a, i, "Aufkleber_Y"), mass(a, i, "Aufkleber_W"), mass(a, i, "Aufkleber_H")};
  }
  bool istDemo() const { return datei_ == "Demostart.mdb"; }

  const Datenbankinhalt* db_ = nullptr;
  std::string ordner_, datei_;
};

TEST_P(Formatdatenbank, TabellenUndSpalten) {
  // Whole lists are compared, so the order and spelling of the columns count as well as their
  // presence.
  EXPECT_EQ(tabelle("Bogen").spalten, (std::vector<std::string>{"Aufkleber_Anzahl", "Bogen_W", "Bogen_H", "Bogen_Name",
                                                                "Bogen_ArikelNr", "Bogen_Ausrichtung", "Bogen_Farbe"}));
  EXPECT_EQ(tabelle("Aufkleber").spalten,
            (std::vector<std::string>{"Feld_Anzahl", "Anzahl_Logos", "Aufkleber_X", "Aufkleber_Y", "Aufkleber_W",
                                      "Aufkleber_H", "Aufkleber_Type", "Aufkleber_Feld_Type", "Aufkleber_Ecke"}));
  EXPECT_EQ(tabelle("Feld").spalten,
            (std::vector<std::string>{"Feld_X", "Feld_Y", "Feld_W", "Feld_H", "Feld_Eigenschaften"}));
  EXPECT_EQ(tabelle("Logos").spalten,
            (std::vector<std::string>{"Aufkleber_Logo_X", "Aufkleber_Logo_Y", "Aufkleber_Logo_W", "Aufkleber_Logo_H",
                                      "Aufkleber_Name", "Aufkleber_Bild"}));
}

TEST_P(Formatdatenbank, EinA4BogenInGespeicherterForm) {
  const Tabelle& b = tabelle("Bogen");
  // The reads below use row 0, so the test ends here unless there is exactly one row.
  ASSERT_EQ(b.anzahl(), 1);
  int anzahl = ganzzahl(b, 0, "Aufkleber_Anzahl");
  EXPECT_GE(anzahl, 1);
  EXPECT_LE(anzahl, 99);
  EXPECT_EQ(anzahl, tabelle("Aufkleber").anzahl());
  double breite = mass(b, 0, "Bogen_W"), hoehe = mass(b, 0, "Bogen_H");
  // The value 2 demands 297 by 210; every other value demands 210 by 297.
  bool quer = ganzzahl(b, 0, "Bogen_Ausrichtung") == 2;
  EXPECT_EQ(std::make_pair(breite, hoehe), quer ? std::make_pair(297.0, 210.0) : std::make_pair(210.0, 297.0));
  int farbe = ganzzahl(b, 0, "Bogen_Farbe");
  EXPECT_TRUE(farbe >= 0 && farbe <= 0xFFFFFF) << farbe;
  EXPECT_FALSE(b.wert(0, "Bogen_Name").empty());
}

// Prompts and window titles show the sheet name as the label type's name. The demo sheet
// carries the name of the Kestra type onto which the label program maps it.
TEST_P(Formatdatenbank, BogennameIstDieBezeichnungImKatalog) {
  const std::string katalog = istDemo() ? "Kestra/Database.mdb" : ordner_ + "Database.mdb";
  const Tabelle& formate = inhalt(datenOrdner() + katalog).tabelle("Formate");
  const std::string& bogenName = tabelle("Bogen").wert(0, "Bogen_Name");
  bool gefunden = false;
  for (int i = 0; i < formate.anzahl(); ++i)
    if (istDemo() || formate.wert(i, "Name") == datei_) {
      gefunden = gefunden || formate.wert(i, "Bezeichnung") == bogenName;
      if (!istDemo()) {
        EXPECT_EQ(bogenName, formate.wert(i, "Bezeichnung"));
      }
    }
  // Also catches a format without a row in the catalogue, for which the loop checks nothing.
  EXPECT_TRUE(gefunden) << bogenName << " in " << katalog;
}

TEST_P(Formatdatenbank, SchilderLiegenGetrenntAufDemBogen) {
  const Tabelle& b = tabelle("Bogen");
  const Tabelle& a = tabelle("Aufkleber");
  ASSERT_GE(a.anzahl(), 1);
  double breite = alsMass(b.wert(0, "Bogen_W")), hoehe = alsMass(b.wert(0, "Bogen_H"));
  const Rechteck erstes = schild(0);
  for (int i = 0; i < a.anzahl(); ++i) {
    SCOPED_TRACE("Schild " + std::to_string(i));
    Rechteck r = schild(i);
    EXPECT_TRUE(innerhalb(r, breite, hoehe));
    // Field and logo boxes are shared by all labels of the sheet, so all have one size.
    EXPECT_EQ(std::make_pair(r.w, r.h), std::make_pair(erstes.w, erstes.h));
    // These values are compared as stored text, so two spellings of the same number would differ.
    for (const char* spalte : {"Feld_Anzahl", "Anzahl_Logos", "Aufkleber_Ecke", "Aufkleber_Type"})
      EXPECT_EQ(a.wert(i, spalte), a.wert(0, spalte)) << spalte;
    EXPECT_EQ(ganzzahl(a, i, "Feld_Anzahl"), tabelle("Feld").anzahl());
    EXPECT_EQ(ganzzahl(a, i, "Anzahl_Logos"), tabelle("Logos").anzahl());
    // Called only for its check that the text is an integer; the value is not needed.
    ganzzahl(a, i, "Aufkleber_Type");
    EXPECT_EQ(a.wert(i, "Aufkleber_Feld_Type"), "Feld");
    double ecke = mass(a, i, "Aufkleber_Ecke");
    // Two corners must fit along the shorter side: a label of 90 by 60 allows at most 30.
    EXPECT_TRUE(ecke >= 0 && 2 * ecke <= std::min(r.w, r.h)) << ecke;
    // Looking only at earlier labels tests each pair once, which is enough because overlap is
    // symmetric.
    for (int j = 0; j < i; ++j) EXPECT_FALSE(ueberlappen(r, schild(j))) << "mit Schild " << j;
  }
}

TEST_P(Formatdatenbank, FelderUndLogosLiegenImSchild) {
  // Label 0 can stand for all of them because SchilderLiegenGetrenntAufDemBogen requires one
  // common size.
  const Rechteck s = schild(0);
  const Tabelle& f = tabelle("Feld");
  EXPECT_GE(f.anzahl(), 1);
  EXPECT_LE(f.anzahl(), 55);
  std::vector<Rechteck> felder;
  for (int i = 0; i < f.anzahl(); ++i) {
    SCOPED_TRACE("Feld " + std::to_string(i));
    Rechteck r{mass(f, i, "Feld_X"), mass(f, i, "Feld_Y"), mass(f, i, "Feld_W"), mass(f, i, "Feld_H")};
    EXPECT_TRUE(r.w > 0 && r.h > 0 && innerhalb(r, s.w, s.h));
    const std::string& art = f.wert(i, "Feld_Eigenschaften");
    EXPECT_TRUE(art == "0" || art == "1") << art;
    // Text of a vertical field runs along its height: the longer side.
    if (art == "1") {
      // The comparison is strict, so a square box cannot be a vertical field.
      EXPECT_GT(r.h, r.w);
    }
    for (const Rechteck& frueher : felder) EXPECT_FALSE(ueberlappen(r, frueher));
    felder.push_back(r);
  }
  const Tabelle& l = tabelle("Logos");
  EXPECT_LE(l.anzahl(), 9);
  for (int i = 0; i < l.anzahl(); ++i) {
    SCOPED_TRACE("Logo " + std::to_string(i));
    Rechteck r{mass(l, i, "Aufkleber_Logo_X"), mass(l, i, "Aufkleber_Logo_Y"), mass(l, i, "Aufkleber_Logo_W"),
               mass(l, i, "Aufkleber_Logo_H")};
    EXPECT_TRUE(r.w > 0 && r.h > 0 && innerhalb(r, s.w, s.h));
    const std::string& name = l.wert(i, "Aufkleber_Name");
    const auto& logos = eingebauteLogos();
    // A logo box may have no name; a name that is given must be one of the built-in logos.
    EXPECT_TRUE(name.empty() || std::find(logos.begin(), logos.end(), name) != logos.end()) << name;
    EXPECT_EQ(l.wert(i, "Aufkleber_Bild"), "");
  }
}

// The label drawing stretches a logo into its box without keeping the aspect ratio; the box
// must have about the picture's proportions so that the logo is not distorted.
TEST_P(Formatdatenbank, LogoboxHatDieProportionenDesBildes) {
  const Tabelle& l = tabelle("Logos");
  for (int i = 0; i < l.anzahl(); ++i) {
    const std::string& name = l.wert(i, "Aufkleber_Name");
    if (name.empty()) continue;
    QSizeF bild = logoGroesse(name);
    // An empty size has a width or height of zero or less, which would spoil the divisions below.
    ASSERT_FALSE(bild.isEmpty()) << name;
    double box = alsMass(l.wert(i, "Aufkleber_Logo_W")) / alsMass(l.wert(i, "Aufkleber_Logo_H"));
    double verhaeltnis = box / (bild.width() / bild.height());
    // The limits are reciprocal, so a box may be too wide or too narrow by the same factor. A
    // picture of 200 by 100 in a box of 30 by 12 gives 2.5 / 2 = 1.25 and just passes.
    EXPECT_TRUE(verhaeltnis >= 0.8 && verhaeltnis <= 1.25) << name << ": " << verhaeltnis;
  }
}

TEST_P(Formatdatenbank, ArchivHatDieSpaltenAllerFelder) {
  const Tabelle& archiv = inhalt(datenOrdner() + ordner_ + "D_" + datei_).tabelle("Inhalt_Feld");
  std::vector<std::string> erwartet;
  // Columns are grouped by field, not by kind: Text_1, Type_1, Font_1, then Text_2, with the two
  // label columns last.
  for (int n = 1; n <= tabelle("Feld").anzahl(); ++n)
    for (const char* basis : {"Text_", "Type_", "Font_"}) erwartet.push_back(basis + std::to_string(n));
  erwartet.push_back("Aufkleber_Gruppe");
  erwartet.push_back("Aufkleber_Vorlage");
  EXPECT_EQ(archiv.spalten, erwartet);
  // The demo's archive is exempt because it ships with labels, which DemoTest.cpp requires.
  if (!istDemo()) {
    EXPECT_EQ(archiv.anzahl(), 0) << "installed archives start empty";
  }
}

std::string testname(const ::testing::TestParamInfo<std::string>& info) {
  std::string name;
  // GoogleTest accepts only letters, digits and underscores here, so "Kestra/K1685.mdb" becomes
  // "Kestra_K1685_mdb". Paths that differ only in replaced characters would collide, and names
  // must be unique. The cast is needed because std::isalnum is undefined for negative char values.
  for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

// The file list is read when GoogleTest registers the tests, before any SetUp runs, so a new
// format in the data folder is covered without a change here.
INSTANTIATE_TEST_SUITE_P(Datenordner, Formatdatenbank, ::testing::ValuesIn(formatdateien()), testname);

}  // namespace
}  // namespace varnelo::daten::test
