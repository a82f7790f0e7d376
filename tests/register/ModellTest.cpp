// Register series on labels: the register count and the copies that printing makes, on the
// installed register.mdb.
#include <QString>

#include "Registerdaten.h"
#include "app/zustand/Programmzustand.h"
#include "register/model/Registerserie.h"
#include "storage/Archivablage.h"
#include "storage/Datenbank.h"
#include "storage/Registerstore.h"

namespace varnelo::test {
namespace {

using Texte = std::vector<std::string>;

Texte feldTexte(const std::vector<editor::AufkleberEintrag>& kopien, int feld) {
  Texte aus;
  for (const editor::AufkleberEintrag& a : kopien) aus.push_back(a.Felder[static_cast<std::size_t>(feld)].Text);
  return aus;
}

Texte von1bis(int n) {
  Texte aus;
  for (int i = 1; i <= n; ++i) aus.push_back(std::to_string(i));
  return aus;
}

using Serienmodell = Registerdaten;

TEST_F(Serienmodell, ZwoelfteiligeSerieErgibtZwoelfSchilderInReihenfolge) {
  const editor::AufkleberEintrag schild = schildMitSerie(1, "Registerserien,12-teilig", "Aa - Bn");
  EXPECT_EQ(registerserie::registerAnzahl(datei(), schild), 12);
  const std::vector<editor::AufkleberEintrag> kopien = registerserie::registerKopien(datei(), schild);
  ASSERT_EQ(kopien.size(), 12u);
  EXPECT_EQ(feldTexte(kopien, 1), (Texte{"Aa - Bn", "Boa - Dz", "Ea - Fz", "Ga - Hd", "Hea - Jz", "Kaa - Kz",
                                         "Laa - Mn", "Mo - Qu", "Ra - Sz", "Schaa - Schz", "Sta - Vz", "Waa - Zz"}));
  // Everything else is the label as shown on screen.
  for (const editor::AufkleberEintrag& k : kopien) {
    EXPECT_EQ(feldTexte({k}, 0), Texte{"Feld 1"});
    EXPECT_EQ(feldTexte({k}, 2), Texte{"Feld 3"});
    EXPECT_EQ(k.Felder[1].Serie, "Registerserien,12-teilig");
    EXPECT_EQ(k.Felder[1].Typ, editor::FeldTyp::Registerserie);
    EXPECT_EQ(k.Nummer, 4);
    EXPECT_EQ(k.ArchivNummer, 7);
    EXPECT_EQ(k.FormatDatei, schild.FormatDatei);
  }
  // One copy at a time gives the same labels.
  for (int k : {0, 5, 11})
    EXPECT_EQ(registerserie::registerKopie(datei(), schild, k).Felder[1].Text, kopien[k].Felder[1].Text);
}

TEST_F(Serienmodell, ZahlenserienUndAnzahlen) {
  struct Fall {
    std::string serie;
    int anzahl;
    Texte texte;
  };
  Texte sechsundzwanzig;
  for (int i = 26; i <= 50; ++i) sechsundzwanzig.push_back(std::to_string(i));
  const std::vector<Fall> faelle = {
      {"Registerserien,1-25", 25, von1bis(25)},
      {"Registerserien,26-50", 25, sechsundzwanzig},
      {"Registerserien,2-teilig", 2, {"A - Kz", "L - Z"}},
      // A trailing blank of the stored register stays on the label.
      {"Registerserien,8-teilig",
       8,
       {"Aa - Bz", "Ca - Ez", "Fa - Hz", "I - Kz ", "La - Nz", "Oa - Sz", "Scha - Stz", "Ta - Zz"}},
  };
  for (const Fall& f : faelle) {
    const editor::AufkleberEintrag schild = schildMitSerie(0, f.serie, f.texte.front());
    EXPECT_EQ(registerserie::registerAnzahl(datei(), schild), f.anzahl) << f.serie;
    EXPECT_EQ(feldTexte(registerserie::registerKopien(datei(), schild), 0), f.texte) << f.serie;
  }
  for (int anzahl : {24, 36, 50, 75, 100, 150, 200}) {
    const std::string serie = "Registerserien," + std::to_string(anzahl) + "-teilig";
    const auto kopien = registerserie::registerKopien(datei(), schildMitSerie(2, serie, "Aa"));
    ASSERT_EQ(kopien.size(), static_cast<std::size_t>(anzahl)) << serie;
    EXPECT_EQ(kopien.front().Felder[2].Text.substr(0, 2), "Aa") << serie;
    const std::string& letzter = kopien.back().Felder[2].Text;
    EXPECT_EQ(letzter.substr(letzter.size() - 2), "Zz") << serie;
  }
}

// Labels that print once, exactly as shown: no series field, a series that was deleted
// (it keeps its name and text), an empty series name, a series of 0 registers.
TEST_F(Serienmodell, EinmalUnveraendert) {
  storage::archivablage(datei()).loescheRegisterserie(datei(), "Registerserien,4-teilig");
  storage::archivablage(datei()).fuegeRegisterserieHinzu(datei(), "REG_Null", "Null", 0);
  storage::archivablage(datei()).erstelleRegistertabelle(datei(), "REG_Null", 0, "_von%d", "_bis%d");
  struct Fall {
    editor::AufkleberEintrag schild;
    int anzahl;
  };
  const std::vector<Fall> faelle = {
      {schildMitSerie(-1, "", ""), 1},
      {schildMitSerie(1, "Registerserien,4-teilig", "Aa - Fz"), 1},
      {schildMitSerie(1, "", "frei"), 1},
      {schildMitSerie(1, "Null", "gestern"), 0},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(registerserie::registerAnzahl(datei(), f.schild), f.anzahl) << f.schild.Felder[1].Serie;
    const auto kopien = registerserie::registerKopien(datei(), f.schild);
    ASSERT_EQ(kopien.size(), 1u);
    EXPECT_EQ(feldTexte(kopien, 1), feldTexte({f.schild}, 1));
    EXPECT_EQ(registerserie::registerKopie(datei(), f.schild, 0).Felder[1].Text, f.schild.Felder[1].Text);
  }
  // A field past the fields in use is no series field of the label.
  editor::AufkleberEintrag schild = schildMitSerie(2, "Registerserien,12-teilig", "Aa - Bn");
  schild.FeldAnzahl = 2;
  EXPECT_EQ(registerserie::registerFeld(schild), -1);
  EXPECT_EQ(registerserie::registerAnzahl(datei(), schild), 1);
}

TEST_F(Serienmodell, EintragOhneTabelleIstEnginefehler) {
  storage::archivablage(datei()).fuegeRegisterserieHinzu(datei(), "REG_weg", "Verwaist", 3);
  const editor::AufkleberEintrag schild = schildMitSerie(0, "Verwaist", "x");
  EXPECT_EQ(registerserie::registerAnzahl(datei(), schild), 3);  // the count comes from Registernamen alone
  EXPECT_THROW(registerserie::registerKopien(datei(), schild), storage::Datenbankfehler);
  EXPECT_THROW(registerserie::registerKopie(datei(), schild, 1), storage::Datenbankfehler);
  EXPECT_THROW(registerserie::ersterRegisterText(datei(), "Verwaist"), storage::Datenbankfehler);
}

// A count larger than the series table: the missing registers print with an empty text.
TEST_F(Serienmodell, WenigerRegisterAlsAnzahl) {
  storage::archivablage(datei()).fuegeRegisterserieHinzu(datei(), "REG_kurz", "Kurz", 3);
  storage::archivablage(datei()).erstelleRegistertabelle(datei(), "REG_kurz", 2, "v%d", "b%d");
  EXPECT_EQ(feldTexte(registerserie::registerKopien(datei(), schildMitSerie(0, "Kurz", "v1 - b1")), 0),
            (Texte{"v1 - b1", "v2 - b2", ""}));
}

TEST_F(Serienmodell, ErsterRegisterText) {
  EXPECT_EQ(registerserie::ersterRegisterText(datei(), "Registerserien,12-teilig"), "Aa - Bn");
  EXPECT_EQ(registerserie::ersterRegisterText(datei(), "Registerserien,1-25"), "1");
  EXPECT_EQ(registerserie::ersterRegisterText(datei(), "<keine>"), "");
}

TEST_F(Serienmodell, TabellennameAusDerZeitUndEindeutig) {
  std::tm zeit{};
  zeit.tm_year = 2026 - 1900, zeit.tm_mon = 11, zeit.tm_mday = 31;
  zeit.tm_hour = 7, zeit.tm_min = 46, zeit.tm_sec = 5, zeit.tm_isdst = -1;
  const std::time_t t = std::mktime(&zeit);
  EXPECT_EQ(registerserie::neuerRegisterTabellenname(datei(), t), "REG_0507312026");
  // Taken by a series of the same second, or by the table a deleted series left behind.
  registerserie::legeRegisterserieAn(datei(), "REG_0507312026", "Erste", 1);
  EXPECT_EQ(registerserie::neuerRegisterTabellenname(datei(), t), "REG_0507312026_2");
  registerserie::legeRegisterserieAn(datei(), "REG_0507312026_2", "Zweite", 1);
  storage::archivablage(datei()).loescheRegisterserie(datei(), "Zweite");
  EXPECT_EQ(registerserie::neuerRegisterTabellenname(datei(), t), "REG_0507312026_3");
}

TEST_F(Serienmodell, NeueSerieMitPlatzhalternAusDerStringtabelle) {
  registerserie::legeRegisterserieAn(datei(), "REG_1", "Kunden", 3);
  std::vector<std::string> serien;
  ASSERT_EQ(storage::archivablage(datei()).listeRegisterserien(datei(), serien), 15);
  EXPECT_EQ(serien.back(), "Kunden");
  const auto kopien = registerserie::registerKopien(datei(), schildMitSerie(1, "Kunden", ""));
  EXPECT_EQ(feldTexte(kopien, 1), (Texte{"_von1 - _bis1", "_von2 - _bis2", "_von3 - _bis3"}));

  // A series whose table cannot be created leaves no entry behind.
  EXPECT_THROW(registerserie::legeRegisterserieAn(datei(), "Registerserien_2_teilig", "Doppelt", 2),
               storage::Datenbankfehler);
  int anzahl = -1;
  EXPECT_FALSE(storage::archivablage(datei()).leseRegisterAnzahl(datei(), "Doppelt", anzahl));
  EXPECT_EQ(storage::archivablage(datei()).listeRegisterserien(datei(), serien), 15);
}

// The data directory may spell the file otherwise, as copied from elsewhere.
TEST_F(Serienmodell, DateiInAndererSchreibweise) {
  std::filesystem::rename(datei(), daten_ + "REGISTER.MDB");
  EXPECT_EQ(app::anwendung().registerDatei(), daten_ + "REGISTER.MDB");
  EXPECT_EQ(registerserie::registerAnzahl(app::anwendung().registerDatei(),
                                          schildMitSerie(0, "Registerserien,6-teilig", "Aa - Dz")),
            6);
}

}  // namespace
}  // namespace varnelo::test
