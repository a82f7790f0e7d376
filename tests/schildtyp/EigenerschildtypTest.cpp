// Own label types in a real data directory, with the archive in its files and on a server of
// the tests' own: made, found as "Neues Schild" finds it, labels stored and read back, printed
// by the real batch print; the rules of changing and deleting; two workstations at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "Druckdaten.h"
#include "Schildtypdaten.h"
#include "editor/model/Schildtypen.h"
#include "editor/model/Schildtypsuche.h"
#include "platform/desktop/Installationsdatei.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "schildtyp/model/Bogenentwurf.h"
#include "schildtyp/model/Eigenerschildtyp.h"
#include "storage/Archivablage.h"
#include "storage/Formatdaten.h"
#include "storage/Formate.h"
#include "storage/Serververbindung.h"
#include "tests/support/Postgresserver.h"

namespace varnelo::test {
namespace {

namespace fs = std::filesystem;
using schildtyp::Bogenentwurf;

// 3 x 2 labels 63.5 x 38.1 mm on A4 from (7.2, 15.1), pitches 66.0 and 40.6; two fields along
// the length.
Bogenentwurf dreiMalZwei() {
  Bogenentwurf e;
  e.raster = {3, 2, 7.2, 15.1, 63.5, 38.1, 66.0, 40.6, 2.0};
  e.felder.laengen = {20.0, 30.0};
  return e;
}

enum class Heimat { Dateien, Server };

class EigenerSchildtyp : public Datenordner, public ::testing::WithParamInterface<Heimat> {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    legeProbemarkeAn(verzeichnis_);
    if (GetParam() == Heimat::Server) {
      if (!Postgresserver::gemeinsam().verfuegbar()) GTEST_SKIP() << Postgresserver::gemeinsam().grund();
      datenbank_ = Postgresserver::gemeinsam().neuerDatenbankname();
      const std::string verbindung = Postgresserver::gemeinsam().verbindung(datenbank_);
      platform::Installationsdatei(pfad("inst.ini")).schreibeArchivServer(verbindung);
      storage::setzeArchivserver(verzeichnis_, verbindung);
    } else {
      storage::setzeArchivserver(verzeichnis_, "");
    }
  }
  void TearDown() override {
    storage::setzeArchivserver("", "");
    storage::trenneServer();
  }

  schildtyp::Schildtypergebnis lege(const std::string& marke, const std::string& name,
                                    const Bogenentwurf& e = dreiMalZwei()) {
    return schildtyp::legeSchildtypAn(verzeichnis_, marke, name, "ART-" + name, schildtyp::baueTyp(e));
  }
  editor::Schildtypfund finde(const std::string& marke, const std::string& name) {
    return editor::findeSchildtypDatei(verzeichnis_, marke, name);
  }
  // Stores one label per text, field 0 holding the text, field 1 "zwei".
  void speichere(const std::string& format, const std::vector<std::string>& texte) {
    auto dok = leeresDokument(format);
    for (std::size_t i = 0; i < texte.size(); ++i) {
      beschrifte(*dok, static_cast<int>(i), 0, texte[i]);
      beschrifte(*dok, static_cast<int>(i), 1, "zwei");
    }
    dok->speichern(false, editor::anwendung());
  }
  std::string datenbank_;
};

TEST_P(EigenerSchildtyp, AngelegtGefundenGespeichertUndGedruckt) {
  // Into a brand of the list and into one that joins it.
  for (const std::string marke : {"Probe", "Eigene Marke"}) {
    SCOPED_TRACE(marke);
    const auto ergebnis = lege(marke, "Etikett 3x2");
    ASSERT_TRUE(ergebnis.ok()) << ergebnis.meldung;
    EXPECT_EQ(ergebnis.bezeichnung, "Etikett 3x2");

    const auto fund = finde(marke, "Etikett 3x2");
    ASSERT_TRUE(fund.ok) << fund.meldung.toStdString();
    const auto typen = editor::schildtypenDesKatalogs(fund.katalog);
    EXPECT_NE(std::find(typen.begin(), typen.end(), "Etikett 3x2"), typen.end());
    // The positions as the format database holds them, row by row from the top left.
    const storage::Formatdaten f = storage::leseFormatdaten(fund.format);
    ASSERT_EQ(f.aufkleber.size(), 6u);
    EXPECT_EQ(f.bogen.name, "Etikett 3x2");
    EXPECT_NEAR(f.aufkleber[4].x.wert(), 7.2 + 66.0, 0.05);
    EXPECT_NEAR(f.aufkleber[4].y.wert(), 15.1 + 40.6, 0.05);
    EXPECT_EQ(f.aufkleber[0].feldAnzahl, 2);

    const std::string archiv = platform::ordnerTeil(fund.format) + "D_" + platform::dateiTeil(fund.format);
    // The empty archive lives where the data directory keeps its archive.
    EXPECT_EQ(fs::exists(archiv), GetParam() == Heimat::Dateien);
    EXPECT_TRUE(storage::archivablage(archiv).archivVorhanden(archiv));

    speichere(fund.format, {"Akte-1", "Akte-2", "Akte-3", "Akte-4"});
    const auto zeilen = storage::archivablage(archiv).leseArchivzeilen(archiv, 2);
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[3].felder.at(0).text, "Akte-4");
    EXPECT_EQ(zeilen[3].felder.at(1).text, "zwei");

    QString fehler;
    const std::string pdf = pfad("druck.pdf");
    ASSERT_EQ(druckeStapel(verzeichnis_, marke, "Etikett 3x2", pdf, fehler), 0) << fehler.toStdString();
    const PdfInhalt inhalt = lesePdf(pdf);
    for (int i = 0; i < 4; ++i) {
      const PdfWort* w = inhalt.wort(QStringLiteral("Akte-%1").arg(i + 1));
      ASSERT_NE(w, nullptr) << i;
      const auto& a = f.aufkleber[static_cast<std::size_t>(i)];
      EXPECT_GE(w->links, a.x.wert()) << i;
      EXPECT_LE(w->rechts, (a.x + a.w).wert()) << i;
      EXPECT_GE(w->oben, a.y.wert()) << i;
      EXPECT_LE(w->unten, (a.y + a.h).wert()) << i;
    }
  }
  // The new brand stands once in the brand list, and a further type of it goes into its folder.
  ASSERT_TRUE(lege("Eigene Marke", "Noch einer").ok());
  std::vector<std::string> marken;
  storage::listeMarken(pfad("Marken.mdb"), marken);
  EXPECT_EQ(std::count(marken.begin(), marken.end(), "Eigene Marke"), 1);
  EXPECT_EQ(platform::ordnerTeil(finde("Eigene Marke", "Noch einer").format),
            platform::ordnerTeil(finde("Eigene Marke", "Etikett 3x2").format));
}

TEST_P(EigenerSchildtyp, NamenDieEsGibtWerdenAbgewiesen) {
  ASSERT_TRUE(lege("Probe", "Etikett").ok());
  struct Fall {
    std::string marke, name;
  };
  for (const Fall& fall : {Fall{"Probe", "Etikett"}, Fall{"probe", "ETIKETT"}, Fall{"Probe", "Probe Dreier"},
                           Fall{"Probe", "  probe dreier "}, Fall{"Probe", ""}, Fall{"", "Neu"}}) {
    SCOPED_TRACE(fall.marke + "/" + fall.name);
    const auto ergebnis = lege(fall.marke, fall.name);
    EXPECT_FALSE(ergebnis.ok());
    EXPECT_FALSE(ergebnis.meldung.empty());
  }
  EXPECT_EQ(editor::schildtypenDesKatalogs(pfad("Probe/Database.mdb")),
            (std::vector<std::string>{"Probe Dreier", "Etikett"}));
}

TEST_P(EigenerSchildtyp, AendernUndLoeschenNurOhneGespeicherteSchilder) {
  ASSERT_TRUE(lege("Probe", "Etikett").ok());
  const std::string format = finde("Probe", "Etikett").format;
  Bogenentwurf breiter = dreiMalZwei();
  breiter.raster.breite = 64.0;
  breiter.raster.schrittX = 66.5;
  Bogenentwurf dreiFelder = dreiMalZwei();
  dreiFelder.felder.laengen = {10.0, 10.0, 10.0};
  auto aendere = [&](const Bogenentwurf& e) {
    return schildtyp::aendereSchildtyp(verzeichnis_, "Probe", "Etikett", schildtyp::baueTyp(e));
  };

  // Without stored labels the fields may change: the archive then takes three.
  ASSERT_TRUE(aendere(dreiFelder).ok());
  EXPECT_EQ(storage::leseFormatdaten(format).felder.size(), 3u);
  speichere(format, {"Eins"});
  {
    auto dok = leeresDokument(format);
    beschrifte(*dok, 0, 2, "Dritte");
    dok->speichern(false, editor::anwendung());
  }
  const std::string archiv = pfad("Probe/D_") + platform::dateiTeil(format);
  const auto zeilen = storage::archivablage(archiv).leseArchivzeilen(archiv, 3);
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[1].felder.at(2).text, "Dritte");

  // With stored labels: geometry yes, fields no, deleting no; every refusal leaves the type.
  const auto felder = aendere(dreiMalZwei());
  EXPECT_FALSE(felder.ok());
  EXPECT_NE(felder.meldung.find("2 Schilder sind"), std::string::npos) << felder.meldung;
  EXPECT_EQ(storage::leseFormatdaten(format).felder.size(), 3u);
  Bogenentwurf breiterDrei = breiter;
  breiterDrei.felder = dreiFelder.felder;
  ASSERT_TRUE(aendere(breiterDrei).ok());
  EXPECT_NEAR(storage::leseFormatdaten(format).aufkleber[1].x.wert(), 7.2 + 66.5, 0.05);
  EXPECT_FALSE(schildtyp::loescheSchildtyp(verzeichnis_, "Probe", "Etikett").ok());
  EXPECT_TRUE(finde("Probe", "Etikett").ok);

  // A geometry the check refuses is not written.
  Bogenentwurf ueberlappt = breiterDrei;
  ueberlappt.raster.schrittX = 50.0;
  const auto refused = aendere(ueberlappt);
  EXPECT_NE(refused.meldung.find("Schild 1 und Schild 2 überlappen sich um 14,0 mm."), std::string::npos)
      << refused.meldung;
  EXPECT_NEAR(storage::leseFormatdaten(format).aufkleber[1].x.wert(), 7.2 + 66.5, 0.05);

  // Once the labels are gone the type goes, with its files.
  for (int p = 1; p >= 0; --p) storage::archivablage(archiv).loescheGespeicherteZeile(archiv, p);
  const auto geloescht = schildtyp::loescheSchildtyp(verzeichnis_, "Probe", "Etikett");
  ASSERT_TRUE(geloescht.ok()) << geloescht.meldung;
  EXPECT_FALSE(finde("Probe", "Etikett").ok);
  EXPECT_FALSE(fs::exists(format));
  EXPECT_FALSE(fs::exists(archiv));
  EXPECT_TRUE(schildtyp::eigeneSchildtypen(verzeichnis_).empty());
  // The same name may be used again.
  EXPECT_TRUE(lege("Probe", "Etikett").ok());
}

TEST_P(EigenerSchildtyp, MitgelieferteTypenBleibenWieSieSind) {
  ASSERT_TRUE(lege("Probe", "Eigen").ok());
  const auto eigene = schildtyp::eigeneSchildtypen(verzeichnis_);
  ASSERT_EQ(eigene.size(), 1u);
  EXPECT_EQ(eigene[0].bezeichnung, "Eigen");
  const auto vorher = storage::leseFormatdaten(pfad("Probe/T3.mdb"));
  EXPECT_FALSE(
      schildtyp::aendereSchildtyp(verzeichnis_, "Probe", "Probe Dreier", schildtyp::baueTyp(dreiMalZwei())).ok());
  EXPECT_FALSE(schildtyp::loescheSchildtyp(verzeichnis_, "Probe", "Probe Dreier").ok());
  EXPECT_TRUE(finde("Probe", "Probe Dreier").ok);
  EXPECT_EQ(storage::leseFormatdaten(pfad("Probe/T3.mdb")).aufkleber.size(), vorher.aufkleber.size());
}

TEST_P(EigenerSchildtyp, ZweiArbeitsplaetzeLegenZugleichAn) {
  // Two workstations, each making types in a brand new to the list at the same moment.
  std::vector<std::string> meldungen[2];
  std::thread platz[2];
  for (int k = 0; k < 2; ++k)
    platz[k] = std::thread([&, k] {
      for (int i = 0; i < 6; ++i) {
        const auto e = lege("Gemeinsam", "Typ " + std::to_string(k) + "-" + std::to_string(i));
        if (!e.ok()) meldungen[k].push_back(e.meldung);
      }
    });
  for (auto& t : platz) t.join();
  EXPECT_TRUE(meldungen[0].empty() && meldungen[1].empty()) << (meldungen[0].empty() ? "" : meldungen[0][0]);
  std::vector<std::string> marken;
  storage::listeMarken(pfad("Marken.mdb"), marken);
  EXPECT_EQ(std::count(marken.begin(), marken.end(), "Gemeinsam"), 1);
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 6; ++i) {
      const auto fund = finde("Gemeinsam", "Typ " + std::to_string(k) + "-" + std::to_string(i));
      ASSERT_TRUE(fund.ok) << k << i;
      EXPECT_EQ(storage::leseFormatdaten(fund.format).aufkleber.size(), 6u);
    }
}

INSTANTIATE_TEST_SUITE_P(Heimaten, EigenerSchildtyp, ::testing::Values(Heimat::Dateien, Heimat::Server),
                         [](const auto& p) { return p.param == Heimat::Dateien ? "Dateien" : "Server"; });

TEST(Bogenentwurf, SchritteAusGemessenenAbstaenden) {
  // 3 columns of 60 mm from 10 mm with a pitch of 65 mm on a 210 mm sheet.
  schildtyp::Raster r{3, 4, 10, 12, 60, 30, 0, 0, 0};
  struct Fall {
    schildtyp::Messung messung;
    double wert;
    int nummer;
    double erwartet;
  };
  using schildtyp::Messung;
  for (const Fall& f :
       {Fall{Messung::Schritt, 65, 0, 65}, Fall{Messung::Luecke, 5, 0, 65}, Fall{Messung::LinkerRand, 140, 3, 65},
        Fall{Messung::RechterRand, 135, 2, 65}, Fall{Messung::RandDahinter, 10, 0, 65}}) {
    const auto s = schildtyp::schrittAus(r, true, f.messung, f.wert, f.nummer, 210);
    ASSERT_TRUE(s.has_value()) << static_cast<int>(f.messung);
    EXPECT_NEAR(*s, f.erwartet, 1e-9) << static_cast<int>(f.messung);
  }
  EXPECT_FALSE(schildtyp::schrittAus(r, true, Messung::LinkerRand, 140, 1, 210).has_value());
  r.zeilen = 1;
  EXPECT_FALSE(schildtyp::schrittAus(r, false, Messung::RandDahinter, 10, 0, 297).has_value());
}

}  // namespace
}  // namespace varnelo::test
