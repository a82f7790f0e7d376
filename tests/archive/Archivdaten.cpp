/*
 * Builds real label types, their archives and the catalogue on disk for the archive tests and
 * fills the archives with rows. SetUp has to run first, because it creates the brand folder the
 * rest writes into. legeTypAn then returns the format path from which speichere derives the
 * archive to fill.
 */
#include "Archivdaten.h"

#include <filesystem>

#include "editor/model/Datenbankpfade.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "storage/Datenbank.h"
#include "storage/Passwort.h"

namespace varnelo::test {

void Archivmarke::SetUp() {
  Datenordner::SetUp();
  std::filesystem::create_directories(ordner());
  editor::anwendung().marke = {"Kestra", "Ordnerrücken von Kestra", "Kestra/"};
}

std::string Archivmarke::legeTypAn(const std::string& name, const std::string& bezeichnung, int aufkleber, int felder,
                                   int archivFelder) {
  const std::string format = ordner() + name;
  schildtyp::Bogenbeschreibung b = bogen(format, aufkleber, felder);
  b.bogenName = "Bogen " + bezeichnung;
  schildtyp::erstelleFormatdatenbank(b);
  legeArchivAn(editor::archivPfad(format), archivFelder < 0 ? felder : archivFelder);
  typen_.emplace_back(name, bezeichnung);
  // The catalogue is rebuilt from typen_ each time, so its rows follow the order of the legeTypAn
  // calls.
  std::filesystem::remove(ordner() + "Database.mdb");
  legeKatalogAn(ordner() + "Database.mdb", typen_);
  return format;
}

int Archivmarke::speichere(const std::string& format, const std::vector<GespeichertesSchild>& schilder) {
  storage::Datenbank db(editor::archivPfad(format), storage::Oeffnungsmodus::GeteiltSchreiben);
  storage::Transaktion t = db.transaktion();
  storage::Ergebnismenge m = db.abfrage("Inhalt_Feld");
  // Counted before anything is appended: with four rows stored, the first new label has position
  // 4.
  const int erste = m.zeilenAnzahl();
  for (const GespeichertesSchild& s : schilder) {
    m.anhaengen();
    m.letzteZeile();
    for (std::size_t i = 0; i < s.texte.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      m.schreiben("Text_" + n, s.texte[i]);
      m.schreiben("Type_" + n, i < s.typen.size() ? s.typen[i] : "0;0;0;;0; ");
    }
    m.schreiben("Aufkleber_Gruppe", s.gruppe);
  }
  t.bestaetigen();
  return erste;
}

}  // namespace varnelo::test
