#include "TestHilfe.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>

#include "storage/Erstellung.h"
#include "storage/Passwort.h"

namespace varnelo::storage::test {

void Ordnertest::SetUp() {
  std::string muster = (std::filesystem::temp_directory_path() / "varnelo-storage-XXXXXX").string();
  ASSERT_NE(mkdtemp(muster.data()), nullptr);
  ordner_ = muster;
}

void Ordnertest::TearDown() { std::filesystem::remove_all(ordner_); }

std::string sqlcipher(const std::string& datei, const std::string& sql) {
  const std::string skript = datei + ".sql";
  schreibeDatei(skript, sql + "\n");
  const std::string befehl = std::string("'") + SQLCIPHER_CLI + "' -batch '" + datei + "' < '" + skript + "' 2>&1";
  std::string aus;
  if (FILE* p = popen(befehl.c_str(), "r")) {
    char puffer[512];
    while (std::size_t n = fread(puffer, 1, sizeof puffer, p)) aus.append(puffer, n);
    pclose(p);
  }
  std::remove(skript.c_str());
  return aus;
}

void fuelleTabelle(Datenbank& db, const std::string& tabelle, const std::vector<std::string>& spalten,
                   const Zeilen& zeilen) {
  std::vector<Textspalte> definition;
  for (const auto& s : spalten) definition.push_back({s, 255});
  Transaktion t = db.transaktion();
  db.tabelleErstellen(tabelle, definition);
  Ergebnismenge m = db.abfrage(tabelle);
  for (const auto& zeile : zeilen) {
    m.anhaengen();
    m.letzteZeile();
    for (std::size_t i = 0; i < zeile.size(); ++i) m.schreiben(spalten[i], zeile[i]);
  }
  t.bestaetigen();
}

void legeDateiAn(const std::string& datei, const std::string& tabelle, const std::vector<std::string>& spalten,
                 const Zeilen& zeilen) {
  Datenbank::erstellen(datei, datenbankPasswort());
  Datenbank db(datei, Oeffnungsmodus::GeteiltSchreiben);
  fuelleTabelle(db, tabelle, spalten, zeilen);
}

std::vector<std::string> spalteVon(const std::string& datei, const std::string& tabelle, const std::string& spalte) {
  Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
  return db.abfrage(tabelle, true).spalteListen(spalte);
}

void legeArchivAn(const std::string& datei, int felder, const Zeilen& texte1) {
  std::vector<std::string> spalten;
  for (const Textspalte& s : inhaltFeldSpalten(felder)) spalten.push_back(s.name);
  legeDateiAn(datei, "Inhalt_Feld", spalten, texte1);
}

}  // namespace varnelo::storage::test
