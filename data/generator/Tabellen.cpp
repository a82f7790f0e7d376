#include "Tabellen.h"

#include <sqlite3.h>

#include "storage/Passwort.h"

namespace varnelo::daten {
namespace {

const std::string& erstellt(const std::string& pfad) {
  storage::Datenbank::erstellen(pfad, storage::datenbankPasswort());
  return pfad;
}

}  // namespace

NeueDatenbank::NeueDatenbank(const std::string& pfad)
    : db_(erstellt(pfad), storage::Oeffnungsmodus::Exklusiv, storage::datenbankPasswort()) {
  // The store commits every column on its own; a file written once at build time needs no
  // protection against power loss while it is written, so skip the disc syncs.
  sqlite3_exec(db_.handle(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
}

void NeueDatenbank::tabelle(const std::string& name, const std::vector<storage::Textspalte>& spalten) {
  db_.tabelleErstellen(name, spalten);
}

void NeueDatenbank::zeile(const std::string& tabelle, const Zeile& werte) {
  auto menge = db_.abfrage(tabelle);
  menge.anhaengen();
  menge.letzteZeile();
  for (const auto& [spalte, wert] : werte) menge.schreiben(spalte, wert);
}

std::vector<storage::Textspalte> textspalten(const std::vector<std::string>& namen) {
  std::vector<storage::Textspalte> aus;
  for (const auto& n : namen) aus.push_back({n, 255});
  return aus;
}

}  // namespace varnelo::daten
