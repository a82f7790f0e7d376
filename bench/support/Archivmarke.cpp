/*
 * Fills a brand directory with label types for measurements. For each type it writes a format
 * database and, beside it, an archive whose file name carries the prefix "D_"; the names gathered
 * on the way then go into the catalogue Database.mdb in one transaction. The contents depend only
 * on the type and row numbers, so equal arguments give equal labels.
 */
#include "bench/support/Archivmarke.h"
#include "schildtyp/model/Bogenbeschreibung.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "storage/Datenbank.h"
#include "storage/Erstellung.h"
#include "storage/Passwort.h"

namespace varnelo::bench {
namespace {

// Shared by the format and the archive so that both agree on the number of fields. The rows below
// write up to Text_4, so it must not drop under 4.
constexpr int felder = 5;

void legeFormatAn(const std::string& pfad) {
  schildtyp::Bogenbeschreibung b;
  b.pfad = pfad;
  b.aufkleberAnzahl = 10;
  b.bogenBreite = 210;
  b.bogenHoehe = 297;
  b.bogenName = "Bogen";
  b.felderJeAufkleber = felder;
  b.aufkleberW = 60;
  b.aufkleberH = 25;
  b.aufkleberSchrittY = 1;
  b.feldW = 50;
  b.feldH = 4;
  b.feldSchrittY = 0;
  schildtyp::erstelleFormatdatenbank(b);
}

// One transaction covers the table and all its rows, which spares a commit per written cell.
void legeArchivAn(const std::string& pfad, int typ, int schilder) {
  storage::Datenbank::erstellen(pfad, storage::datenbankPasswort());
  storage::Datenbank db(pfad, storage::Oeffnungsmodus::GeteiltSchreiben);
  storage::Transaktion tr = db.transaktion();
  // Three columns per field and two for the label, 5 * 3 + 2 = 17, in the order Text_1, Type_1,
  // Font_1, Text_2 and so on.
  std::vector<storage::Textspalte> spalten;
  for (int n = 1; n <= felder; ++n)
    for (const char* basis : {"Text", "Type", "Font"})
      spalten.push_back({std::string(basis) + "_" + std::to_string(n), 255});
  spalten.push_back({"Aufkleber_Gruppe", 255});
  spalten.push_back({"Aufkleber_Vorlage", 255});
  db.tabelleErstellen("Inhalt_Feld", spalten);
  storage::Ergebnismenge m = db.abfrage("Inhalt_Feld");
  const char* woerter[] = {"Rechnungen", "Verträge", "Personal", "Steuern", "Korrespondenz"};
  // Row 7 of type 2, for example, gets "Personal 2" (7 % 5 = 2), "1997", "Ordner 7", "Schrank 7"
  // and the group "Einkauf;" (7 % 3 = 1). Every third row, from row 0 on, belongs to two groups.
  for (int i = 0; i < schilder; ++i) {
    m.anhaengen();
    m.letzteZeile();
    m.schreiben("Text_1", std::string(woerter[i % 5]) + " " + std::to_string(typ));
    m.schreiben("Text_2", std::to_string(1990 + i % 35));
    m.schreiben("Type_2", "2;0;1;;0; ");
    m.schreiben("Text_3", "Ordner " + std::to_string(i));
    m.schreiben("Text_4", "Abteilung Nord\r\nSchrank " + std::to_string(i % 40));
    m.schreiben("Font_1", "Arial;0;-16;700;0;0;0;0; ");
    m.schreiben("Aufkleber_Gruppe", i % 3 ? "Einkauf;" : "Lager;Vertrieb;");
  }
  tr.bestaetigen();
}

}  // namespace

void legeSchildtypenAn(const std::string& markenOrdner, int typen, int schilderJeTyp) {
  std::filesystem::create_directories(markenOrdner);
  std::vector<std::pair<std::string, std::string>> katalog;
  for (int t = 0; t < typen; ++t) {
    const std::string name = "Typ" + std::to_string(t) + ".mdb";
    katalog.emplace_back(name, "Schildtyp " + std::to_string(t));
    legeFormatAn(markenOrdner + name);
    legeArchivAn(markenOrdner + "D_" + name, t, schilderJeTyp);
  }
  const std::string datei = markenOrdner + "Database.mdb";
  // An existing catalogue and its table are kept and only gain rows.
  if (!std::filesystem::exists(datei)) storage::Datenbank::erstellen(datei, storage::datenbankPasswort());
  storage::Datenbank db(datei, storage::Oeffnungsmodus::GeteiltSchreiben);
  storage::Transaktion tr = db.transaktion();
  if (!db.hatTabelle("Formate")) db.tabelleErstellen("Formate", {{"Name", 255}, {"Bezeichnung", 255}});
  storage::Ergebnismenge m = db.abfrage("Formate");
  for (const auto& [name, bezeichnung] : katalog) {
    m.anhaengen();
    m.letzteZeile();
    m.schreiben("Name", name);
    m.schreiben("Bezeichnung", bezeichnung);
  }
  tr.bestaetigen();
}

}  // namespace varnelo::bench
