/*
 * Builds a template database from a label type's format database. The four format tables are first
 * read into memory and the format file is closed; then the sheet colour and the field count are
 * worked out, and last the new file is written with an Inhalt_Feld table of that width. Errors in
 * the format data thus arise before the new file is begun.
 */
#include "storage/Vorlagendatenbank.h"

#include <algorithm>
#include <cstdlib>

#include "platform/kern/Zahlen.h"
#include "storage/Anweisung.h"
#include "storage/Datenbank.h"
#include "storage/Datenbankfehler.h"
#include "storage/Erstellung.h"
#include "storage/Tabellenlesen.h"

namespace varnelo::storage {
namespace {

const std::string weiss = "16777215";

// Cell i of each row belongs to column i, so an index from spalte() serves both.
struct Tabelle {
  std::string name;
  std::vector<Textspalte> spalten;
  std::vector<std::vector<std::string>> zeilen;

  // An unknown name gives spalten.size(), which callers must rule out before they index a row.
  std::size_t spalte(const std::string& spaltenName) const {
    const auto it =
        std::find_if(spalten.begin(), spalten.end(), [&](const Textspalte& s) { return s.name == spaltenName; });
    return static_cast<std::size_t>(it - spalten.begin());
  }
};

// The table's columns with the lengths their VARCHAR(n) keeps, and its rows in natural order.
Tabelle leseTabelle(Datenbank& db, const std::string& name) {
  Tabelle t{name, {}, {}};
  Anweisung a(db.handle(), "PRAGMA table_info(" + bezeichner(name) + ")", db.pfad());
  while (a.schritt()) {
    const std::string typ = a.text(2);
    const std::size_t auf = typ.find('(');
    // "VARCHAR(50)" gives 50, as atoi stops at the closing bracket; a type without a length gives
    // 0 and becomes 255 below.
    const int laenge = auf == std::string::npos ? 0 : std::atoi(typ.c_str() + auf + 1);
    t.spalten.push_back({a.text(1), laenge > 0 ? laenge : 255});
  }
  std::vector<std::string> namen;
  for (const Textspalte& s : t.spalten) namen.push_back(s.name);
  // A missing table reads no columns; the read names it as the engine does.
  t.zeilen = leseSpalten(db, name, namen.empty() ? std::vector<std::string>{"rowid"} : namen);
  return t;
}

}  // namespace

void erstelleVorlagendatenbank(const std::string& vorlagenDatei, const std::string& formatDatei) {
  std::vector<Tabelle> tabellen;
  {
    Datenbank db(formatDatei, Oeffnungsmodus::GeteiltLesen);
    // The order matters: the code below takes Bogen, Aufkleber and Feld by the indices 0, 1 and 3.
    for (const char* name : {"Bogen", "Aufkleber", "Logos", "Feld"}) {
      tabellen.push_back(leseTabelle(db, name));
      if (tabellen.size() == 1 && tabellen.front().zeilen.empty())
        throw Datenbankfehler("Die Tabelle \"Bogen\" der Datenbank \"" + formatDatei + "\" ist leer.");
    }
  }
  Tabelle& bogen = tabellen[0];
  if (const std::size_t farbe = bogen.spalte("Bogen_Farbe"); farbe < bogen.spalten.size())
    for (auto& z : bogen.zeilen) z[farbe] = weiss;

  // As many text columns as the most fields a label row names, and no more than Feld holds.
  const Tabelle& aufkleber = tabellen[1];
  long felder = 0;
  if (const std::size_t anzahl = aufkleber.spalte("Feld_Anzahl"); anzahl < aufkleber.spalten.size())
    for (const auto& z : aufkleber.zeilen) felder = std::max(felder, platform::leseGanzzahl(z[anzahl]));
  // Label rows naming 3, 7 and 5 fields give 7; with 6 rows in Feld, 6 remain.
  felder = std::min(felder, static_cast<long>(tabellen[3].zeilen.size()));

  erstelleDatenbankdatei(vorlagenDatei, [&](Datenbank& db) {
    for (const Tabelle& t : tabellen) {
      db.tabelleErstellen(t.name, t.spalten);
      Ergebnismenge m = db.abfrage(t.name);
      for (const auto& z : t.zeilen) {
        m.anhaengen();
        // Moves to the row just appended, so that the cells below are written into it.
        m.letzteZeile();
        for (std::size_t i = 0; i < t.spalten.size(); ++i) m.schreiben(t.spalten[i].name, z[i]);
      }
    }
    erstelleInhaltstabelle(db, static_cast<int>(felder));
  });
}

}  // namespace varnelo::storage
