// A label type written into its format database and read back, the reads of damaged files,
// and the shared read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include <sqlite3.h>
#include "schildtyp/model/Gelesenerschildtyp.h"
#include "schildtyp/model/Schildtyp.h"
#include "storage/Datenbank.h"
#include "storage/Datenbankfehler.h"
#include "storage/Tabellenlesen.h"

namespace varnelo::schildtyp {
namespace {

namespace fs = std::filesystem;
using platform::Millimeter;
using platform::operator""_mm;
using storage::Datenbank;
using storage::Datenbankfehler;
using storage::Oeffnungsmodus;

class Formatordner : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_ = fs::temp_directory_path() / ("schildtyp-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(ordner_);
    fs::create_directories(ordner_);
  }
  void TearDown() override { fs::remove_all(ordner_); }
  std::string pfad(const std::string& name) const { return (ordner_ / name).string(); }
  std::vector<std::string> dateien() const {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner_)) namen.push_back(e.path().filename().string());
    return namen;
  }
  fs::path ordner_;
};

// 2 x 3 labels of 70 x 42.3 mm on A4 with two fields and a logo.
Schildtyp raster() {
  Schildtyp t;
  t.name = "Rücken breit";
  t.artikelNummer = "4760";
  t.breite = 210_mm;
  t.hoehe = 297_mm;
  t.farbe = 0x80FFFF;
  t.aufkleberTyp = 1;
  t.ecke = 2.5_mm;
  for (int z = 0; z < 3; ++z)
    for (int s = 0; s < 2; ++s)
      t.aufkleber.push_back({Millimeter(10 + s * 75.5), Millimeter(15.2 + z * 45), 70_mm, 42.3_mm});
  t.felder = {{2_mm, 3_mm, 60_mm, 10.5_mm, 0}, {2_mm, 15_mm, 8_mm, 25_mm, 1}};
  t.logos = {{50_mm, 20_mm, 15_mm, 15_mm, "3"}};
  return t;
}

void erwarteGleich(const Schildtyp& a, const Schildtyp& b, double genau) {
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.artikelNummer, b.artikelNummer);
  EXPECT_NEAR(a.breite.wert(), b.breite.wert(), genau);
  EXPECT_NEAR(a.hoehe.wert(), b.hoehe.wert(), genau);
  EXPECT_EQ(a.ausrichtung, b.ausrichtung);
  EXPECT_EQ(a.farbe, b.farbe);
  EXPECT_EQ(a.aufkleberTyp, b.aufkleberTyp);
  EXPECT_NEAR(a.ecke.wert(), b.ecke.wert(), genau);
  auto gleicheBoxen = [genau](const auto& x, const auto& y) {
    ASSERT_EQ(x.size(), y.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
      SCOPED_TRACE("box " + std::to_string(i + 1));
      EXPECT_NEAR(x[i].x.wert(), y[i].x.wert(), genau);
      EXPECT_NEAR(x[i].y.wert(), y[i].y.wert(), genau);
      EXPECT_NEAR(x[i].w.wert(), y[i].w.wert(), genau);
      EXPECT_NEAR(x[i].h.wert(), y[i].h.wert(), genau);
    }
  };
  gleicheBoxen(a.aufkleber, b.aufkleber);
  gleicheBoxen(a.felder, b.felder);
  gleicheBoxen(a.logos, b.logos);
  for (std::size_t j = 0; j < a.felder.size() && j < b.felder.size(); ++j)
    EXPECT_EQ(a.felder[j].eigenschaften, b.felder[j].eigenschaften);
  for (std::size_t k = 0; k < a.logos.size() && k < b.logos.size(); ++k) EXPECT_EQ(a.logos[k].name, b.logos[k].name);
}

struct Fall {
  const char* name;
  std::function<void(Schildtyp&)> aendern;
};

// Write then read gives the type back within the stored precision (one decimal), whatever
// arrangement its labels have.
TEST_F(Formatordner, GeschriebenUndGelesenGleich) {
  const Fall faelle[] = {
      {"Raster", [](Schildtyp&) {}},
      {"Querformat ohne Logo, Hundertstel gerundet",
       [](Schildtyp& t) {
         std::swap(t.breite, t.hoehe);
         t.ausrichtung = querformat;
         t.logos.clear();
         t.aufkleber = {{12.34_mm, 7.06_mm, 99.99_mm, 50.01_mm}};
         t.felder = {{1.04_mm, 0.96_mm, 97.5_mm, 48_mm, 1}};
       }},
      {"freie Lagen, Letter", [](Schildtyp& t) {
         t.breite = 215.9_mm;
         t.hoehe = 279.4_mm;
         t.aufkleber = {{5_mm, 5_mm, 100_mm, 30_mm}, {120.5_mm, 200_mm, 40_mm, 70.2_mm}, {5_mm, 240_mm, 200_mm, 30_mm}};
         t.logos = {{0_mm, 0_mm, 5_mm, 5_mm, ""}, {10_mm, 0_mm, 5_mm, 5_mm, "12"}};
       }}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Schildtyp t = raster();
    f.aendern(t);
    const std::string datei = pfad(std::string(f.name) + ".mdb");
    ASSERT_TRUE(schreibeSchildtyp(datei, t));
    erwarteGleich(leseSchildtyp(datei), t, 0.05 + 1e-9);
  }
  EXPECT_EQ(dateien().size(), std::size(faelle)) << "no file of the write's own stays behind";
}

// The file is the installed layout: protected by the database password, the tables with the
// counts in every label row, and further tables in the same file.
TEST_F(Formatordner, SchreibtDieTabellenDerInstalliertenDateien) {
  const std::string datei = pfad("F.mdb");
  ASSERT_TRUE(schreibeSchildtyp(datei, raster(), [](Datenbank& db) {
    db.tabelleErstellen("Inhalt_Feld", {{"Text_1", 255}});
  }));
  EXPECT_THROW(Datenbank(datei, Oeffnungsmodus::GeteiltLesen, ""), Datenbankfehler) << "not readable without password";
  Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
  EXPECT_TRUE(db.hatTabelle("Inhalt_Feld"));
  EXPECT_EQ(storage::leseSpalten(db, "Bogen", {"Aufkleber_Anzahl", "Bogen_W", "Bogen_H", "Bogen_ArikelNr"}),
            (std::vector<std::vector<std::string>>{{"6", "210.0", "297.0", "4760"}}));
  const auto zeilen = storage::leseSpalten(
      db, "Aufkleber",
      {"Feld_Anzahl", "Anzahl_Logos", "Aufkleber_X", "Aufkleber_Type", "Aufkleber_Feld_Type", "Aufkleber_Ecke"});
  ASSERT_EQ(zeilen.size(), 6u);
  EXPECT_EQ(zeilen[5], (std::vector<std::string>{"2", "1", "85.5", "1", "Feld", "2.5"}));
  EXPECT_EQ(storage::spaltenNamen(db, "Logos").back(), "Aufkleber_Bild");
}

// A file of that name is never replaced by a new type (another workstation wrote it first);
// the replacing write does, and a write that fails leaves nothing.
TEST_F(Formatordner, NeuBehaeltEinVorhandenesErsetzenErsetztFehlerLaesstNichts) {
  const std::string datei = pfad("F.mdb");
  Schildtyp erster = raster(), zweiter = raster();
  zweiter.name = "Rücken schmal";
  zweiter.aufkleber.pop_back();
  ASSERT_TRUE(schreibeSchildtyp(datei, erster));
  EXPECT_FALSE(schreibeSchildtyp(datei, zweiter));
  EXPECT_EQ(leseSchildtyp(datei).name, "Rücken breit");
  ersetzeSchildtyp(datei, zweiter);
  erwarteGleich(leseSchildtyp(datei), zweiter, 0.05);

  const auto scheitert = [](Datenbank&) { throw Datenbankfehler("Platte voll"); };
  EXPECT_THROW(schreibeSchildtyp(pfad("G.mdb"), erster, scheitert), Datenbankfehler);
  EXPECT_THROW(ersetzeSchildtyp(datei, erster, scheitert), Datenbankfehler);
  EXPECT_THAT(dateien(), ::testing::ElementsAre("F.mdb"));
  EXPECT_EQ(leseSchildtyp(datei).name, "Rücken schmal") << "a failed replacement keeps the old type";
  EXPECT_THROW(schreibeSchildtyp(pfad("fehlt/F.mdb"), erster), Datenbankfehler);
}

// The rows name their counts: fewer named than held takes the first ones, more named than
// held is a damaged file, as is a file without its sheet row.
TEST_F(Formatordner, ZaehlerDerZeilen) {
  struct Schaden {
    const char* sql;
    int aufkleber, felder, logos;  // -1: the read fails
  };
  const Schaden faelle[] = {
      {"UPDATE Bogen SET Aufkleber_Anzahl = '4'", 4, 2, 1},
      {"UPDATE Aufkleber SET Feld_Anzahl = '1', Anzahl_Logos = '0'", 6, 1, 0},
      {"UPDATE Aufkleber SET Feld_Anzahl = '1' WHERE rowid > 1", 6, 2, 1},  // the most any row names
      {"UPDATE Bogen SET Aufkleber_Anzahl = '-3'", 0, 0, 0},
      {"UPDATE Bogen SET Aufkleber_Anzahl = '7'", -1, 0, 0},
      {"UPDATE Aufkleber SET Feld_Anzahl = '3' WHERE rowid = 6", -1, 0, 0},
      {"DELETE FROM Logos", -1, 0, 0},
      {"DELETE FROM Bogen", -1, 0, 0},
  };
  for (const Schaden& f : faelle) {
    SCOPED_TRACE(f.sql);
    const std::string datei = pfad("F.mdb");
    fs::remove(datei);
    ASSERT_TRUE(schreibeSchildtyp(datei, raster()));
    {
      Datenbank db(datei, Oeffnungsmodus::GeteiltSchreiben);
      ASSERT_EQ(sqlite3_exec(db.handle(), f.sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }
    if (f.aufkleber < 0) {
      EXPECT_THROW(leseSchildtyp(datei), Datenbankfehler);
      continue;
    }
    const Schildtyp t = leseSchildtyp(datei);
    EXPECT_EQ(t.aufkleber.size(), static_cast<std::size_t>(f.aufkleber));
    EXPECT_EQ(t.felder.size(), static_cast<std::size_t>(f.felder));
    EXPECT_EQ(t.logos.size(), static_cast<std::size_t>(f.logos));
  }
  EXPECT_THROW(leseSchildtyp(pfad("fehlt.mdb")), Datenbankfehler);
}

// One read shared while the file stays as it was; a replaced file, or one forgotten after the
// program wrote into it, is read again, and a read in use stays as it was.
TEST_F(Formatordner, GeteilteLesungFolgtDerDatei) {
  const std::string datei = pfad("F.mdb");
  ASSERT_TRUE(schreibeSchildtyp(datei, raster()));
  const std::shared_ptr<const Schildtyp> erste = gelesenerSchildtyp(datei);
  EXPECT_EQ(gelesenerSchildtyp(datei), erste);

  Schildtyp anders = raster();
  anders.name = "Register 1-31";
  ersetzeSchildtyp(datei, anders);
  EXPECT_EQ(gelesenerSchildtyp(datei)->name, "Register 1-31");
  EXPECT_EQ(erste->name, "Rücken breit");

  const auto zweite = gelesenerSchildtyp(datei);
  vergissSchildtyp(datei);
  EXPECT_NE(gelesenerSchildtyp(datei), zweite);
  fs::remove(datei);
  EXPECT_THROW(gelesenerSchildtyp(datei), Datenbankfehler);
}

}  // namespace
}  // namespace varnelo::schildtyp
