#include "storage/Dateiablage.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/kern/Pfade.h"
#include "platform/kern/Zahlen.h"
#include "storage/Anweisung.h"
#include "storage/Datenbank.h"
#include "storage/Erstellung.h"
#include "storage/Schreibergebnis.h"
#include "storage/Tabellenlesen.h"

namespace varnelo::storage {

Archivablage& dateiablage() {
  static Dateiablage d;
  return d;
}

namespace {

constexpr const char* tabelle = "Inhalt_Feld";
constexpr const char* marker = "xxx";

std::string spalte(const char* basis, int feldIndex) {
  return std::string(basis) + "_" + std::to_string(feldIndex + 1);
}

// Type_n, Font_n, Text_n of one field, in the order the store has always written them.
void feldwerte(std::vector<std::pair<std::string, std::string>>& werte, int feldIndex, const Rohfeld& feld) {
  werte.emplace_back(spalte("Type", feldIndex), feld.attribute);
  werte.emplace_back(spalte("Font", feldIndex), feld.schrift);
  werte.emplace_back(spalte("Text", feldIndex), feld.text);
}

// Fields 0 .. anzahl-1 of a row as their columns hold them; a column the archive lacks reads
// as empty. One statement for the whole store, prepared once, and each field's columns found
// by name once: a store over many rows would otherwise compile the same wide SELECT per row.
class Feldleser {
 public:
  explicit Feldleser(Datenbank& db)
      : a_(db.handle(), "SELECT * FROM " + bezeichner(tabelle) + " WHERE rowid = ?1", db.pfad()), pfad_(db.pfad()) {
    for (int i = 0; i < a_.spaltenAnzahl(); ++i) stelle_.emplace(a_.spaltenName(i), i);
  }

  std::vector<Rohfeld> lies(long long zeile, std::size_t anzahl) {
    suche(zeile, anzahl);
    std::vector<Rohfeld> roh(anzahl);
    for (std::size_t j = 0; j < anzahl; ++j)
      roh[j] = {std::string(wert(j, 0)), std::string(wert(j, 1)), std::string(wert(j, 2))};
    a_.zuruecksetzen();
    return roh;
  }

  // Whether the row holds exactly `erwartet`, and whether it holds `neu` already, in one read
  // and without copying its values.
  std::pair<bool, bool> vergleiche(long long zeile, const std::vector<Rohfeld>& erwartet,
                                   const std::vector<Rohfeld>& neu) {
    suche(zeile, std::max(erwartet.size(), neu.size()));
    auto haelt = [&](const std::vector<Rohfeld>& felder) {
      for (std::size_t j = 0; j < felder.size(); ++j)
        if (wert(j, 0) != felder[j].text || wert(j, 1) != felder[j].attribute || wert(j, 2) != felder[j].schrift)
          return false;
      return true;
    };
    const std::pair<bool, bool> ergebnis{haelt(erwartet), haelt(neu)};
    a_.zuruecksetzen();
    return ergebnis;
  }

 private:
  // Steps onto the row, its first `anzahl` fields' columns known.
  void suche(long long zeile, std::size_t anzahl) {
    while (felder_.size() < anzahl) {
      const int k = static_cast<int>(felder_.size());
      felder_.push_back({index(spalte("Text", k)), index(spalte("Type", k)), index(spalte("Font", k))});
    }
    a_.zuruecksetzen();
    a_.binde(1, zeile);
    if (!a_.schritt())
      throw Datenbankfehler("Der Datensatz der Tabelle \"" + std::string(tabelle) + "\" in \"" + pfad_ +
                            "\" wurde inzwischen gelöscht.");
  }
  // Column k (Text, Type, Font) of field j of the row stepped onto; empty when the archive lacks it.
  std::string_view wert(std::size_t j, int k) const {
    const int i = felder_[j][static_cast<std::size_t>(k)];
    return i < 0 ? std::string_view() : a_.textSicht(i);
  }
  int index(const std::string& name) const {
    const auto it = stelle_.find(name);
    return it == stelle_.end() ? -1 : it->second;
  }
  Anweisung a_;
  const std::string& pfad_;
  std::map<std::string, int> stelle_;
  std::vector<std::array<int, 3>> felder_;  // Text, Type, Font column of each field; -1 when missing
};

// The same for a single read of the current row.
std::vector<Rohfeld> rohinhalt(const std::map<std::string, std::string>& werte, std::size_t anzahl) {
  auto wert = [&](const std::string& name) {
    const auto it = werte.find(name);
    return it == werte.end() ? std::string() : it->second;
  };
  std::vector<Rohfeld> roh(anzahl);
  for (std::size_t j = 0; j < anzahl; ++j) {
    const int k = static_cast<int>(j);
    roh[j] = {wert(spalte("Text", k)), wert(spalte("Type", k)), wert(spalte("Font", k))};
  }
  return roh;
}

// Makes the label's own row current: by its identity when known, else by its position.
// False when the label has no row (any more): it is then stored as a new label.
bool findeEigeneZeile(Ergebnismenge& m, const Archivzeile& z) {
  if (z.position < 0) return false;
  if (z.kennung != 0) return m.geheZuKennung(z.kennung);
  if (z.position >= m.zeilenAnzahl()) return false;
  m.geheZuPosition(z.position);
  return true;
}

// Makes the first row current that holds exactly these fields; false when there is none.
bool findeGleicheZeile(Datenbank& db, Ergebnismenge& m, const std::vector<Rohfeld>& felder) {
  std::string sql = "SELECT rowid FROM " + bezeichner(tabelle) + " WHERE 1";
  for (std::size_t j = 0; j < felder.size(); ++j) {
    const int k = static_cast<int>(j);
    int n = static_cast<int>(3 * j);
    for (const char* basis : {"Text", "Type", "Font"})
      sql +=
          " AND IFNULL(" + bezeichner(tabelle) + "." + bezeichner(spalte(basis, k)) + ", '') = ?" + std::to_string(++n);
  }
  sql += " ORDER BY rowid";
  Anweisung a(db.handle(), sql, db.pfad());
  int n = 0;
  for (const Rohfeld& feld : felder)
    for (const std::string* wert : {&feld.text, &feld.attribute, &feld.schrift}) a.binde(++n, *wert);
  while (a.schritt())
    if (m.geheZuKennung(a.zahl(0))) return true;
  return false;
}

Schreibergebnis schreibeEinenAufkleber(Datenbank& db, Ergebnismenge& m, Feldleser& leser, const Archivzeile& z) {
  Schreibergebnis e;
  e.stand = rohfelder(z.felder);
  const bool eigeneZeile = findeEigeneZeile(m, z);
  if (eigeneZeile && !z.stand.empty()) {
    // Compared as read; the fields are copied out only for a conflict.
    const auto [wieGesehen, schonGeschrieben] = z.stand.size() == z.felder.size()
                                                    ? leser.vergleiche(m.kennung(), z.stand, e.stand)
                                                    : std::pair<bool, bool>{false, false};
    if (!wieGesehen) {
      std::vector<Rohfeld> jetzt = leser.lies(m.kennung(), z.felder.size());
      if (jetzt != z.stand) {
        e.position = m.position();
        e.kennung = m.kennung();
        e.konflikt = true;
        e.fremd = std::move(jetzt);
        return e;
      }
    }
    // The row holds these fields already: writing them again would change nothing but cost
    // the rewrite of a wide row (a sheet stored again after a few edits is mostly such rows).
    if (wieGesehen && schonGeschrieben) {
      e.position = m.position();
      e.kennung = m.kennung();
      return e;
    }
  }
  if (!eigeneZeile && z.hoechstensEinmal && findeGleicheZeile(db, m, e.stand)) {
    e.position = m.position();
    e.kennung = m.kennung();
    e.schonDa = true;
    return e;
  }
  std::vector<std::pair<std::string, std::string>> werte;
  if (!eigeneZeile) {
    // The marker goes into the first field's attribute column and is overwritten below in
    // the same transaction; the row is found again by its identity, never by the marker.
    m.anhaengen();
    m.letzteZeile();
    m.schreiben(spalte("Type", 0), marker);
    // Groups given before the label had a row go in with it; later ones the group
    // assignment writes itself.
    if (!z.gruppen.empty()) werte.emplace_back("Aufkleber_Gruppe", z.gruppen);
  }
  for (std::size_t j = 0; j < e.stand.size(); ++j) feldwerte(werte, static_cast<int>(j), e.stand[j]);
  m.schreiben(werte);
  e.position = m.position();
  e.kennung = m.kennung();
  return e;
}

}  // namespace

bool Dateiablage::archivVorhanden(const std::string& datei) { return platform::dateiExistiert(datei); }

void Dateiablage::archivAnlegen(const std::string& datei, int feldAnzahl) {
  if (!platform::dateiExistiert(datei)) erstelleArchivdatenbank(datei, feldAnzahl);
}

void Dateiablage::schreibeAufkleber(const std::string& datei, std::vector<Archivzeile*>& zeilen) {
  if (zeilen.empty()) return;
  Datenbank db(datei, Oeffnungsmodus::GeteiltSchreiben);
  Transaktion t = db.transaktion();
  Ergebnismenge m = db.abfrage(tabelle);
  Feldleser leser(db);
  std::vector<Schreibergebnis> ergebnisse;
  std::optional<Datenbankfehler> fehler;
  for (Archivzeile* z : zeilen) {
    ausfuehren(db.handle(), "SAVEPOINT aufkleber", datei);
    try {
      ergebnisse.push_back(schreibeEinenAufkleber(db, m, leser, *z));
      ausfuehren(db.handle(), "RELEASE aufkleber", datei);
    } catch (const Datenbankfehler& f) {
      sqlite3_exec(db.handle(), "ROLLBACK TO aufkleber; RELEASE aufkleber", nullptr, nullptr, nullptr);
      fehler = f;
      break;
    }
  }
  t.bestaetigen();
  // Only what is committed may show in the labels.
  for (std::size_t i = 0; i < ergebnisse.size(); ++i) uebernimm(*zeilen[i], std::move(ergebnisse[i]));
  if (fehler) throw *fehler;
}

long long Dateiablage::haengeAufkleberAn(const std::string& datei, int feldAnzahl, const Aufkleberlauf& lauf) {
  archivAnlegen(datei, feldAnzahl);
  Datenbank db(datei, Oeffnungsmodus::GeteiltSchreiben);
  Transaktion t = db.transaktion();
  sqlite3* h = db.handle();
  // New rows get identities no row of the file has ever had, as anhaengen() gives them out;
  // inside the one transaction no marker is needed: nobody sees a row before the commit.
  long long hoechste = 0;
  {
    Anweisung a(h, "PRAGMA user_version", datei);
    if (a.schritt()) hoechste = a.zahl(0);
  }
  {
    Anweisung a(h, "SELECT max(rowid) FROM " + bezeichner(tabelle), datei);
    if (a.schritt()) hoechste = std::max(hoechste, a.zahl(0));
  }
  // One INSERT prepared for each shape of row (number of fields, with or without groups).
  std::map<std::pair<std::size_t, bool>, std::unique_ptr<Anweisung>> einfuegen;
  long long anzahl = 0;
  lauf([&](const Archivzeile& z) {
    const std::vector<Rohfeld> roh = rohfelder(z.felder);
    const bool mitGruppen = !z.gruppen.empty();
    std::unique_ptr<Anweisung>& a = einfuegen[{roh.size(), mitGruppen}];
    if (a) {
      a->zuruecksetzen();
    } else {
      std::string spalten = "rowid", werte = "?1";
      int n = 1;
      auto dazu = [&](const std::string& name) {
        spalten += ", " + bezeichner(name);
        werte += ", ?" + std::to_string(++n);
      };
      for (std::size_t j = 0; j < roh.size(); ++j)
        for (const char* basis : {"Type", "Font", "Text"}) dazu(spalte(basis, static_cast<int>(j)));
      if (mitGruppen) dazu("Aufkleber_Gruppe");
      a = std::make_unique<Anweisung>(
          h, "INSERT INTO " + bezeichner(tabelle) + " (" + spalten + ") VALUES (" + werte + ")", db.pfad());
    }
    a->binde(1, hoechste + 1);
    int n = 1;
    for (const Rohfeld& f : roh) {
      a->binde(n + 1, f.attribute);
      a->binde(n + 2, f.schrift);
      a->binde(n + 3, f.text);
      n += 3;
    }
    if (mitGruppen) a->binde(++n, z.gruppen);
    a->schritt();
    ++hoechste;
    ++anzahl;
  });
  // The user version is a 32-bit header field; beyond it the table's own maximum serves.
  if (anzahl > 0 && hoechste <= 0x7fffffff) ausfuehren(h, "PRAGMA user_version = " + std::to_string(hoechste), datei);
  t.bestaetigen();
  return anzahl;
}

void Dateiablage::entferneZeilen(const std::string& datei, std::vector<Archivzeile*>& zeilen) {
  auto entfernt = [](Archivzeile& z) {
    z.position = -1;
    z.kennung = 0;
    z.konflikt = false;
  };
  if (zeilen.empty()) return;
  if (!platform::dateiExistiert(datei)) {
    for (Archivzeile* z : zeilen) entfernt(*z);
    return;
  }
  // Deleting shifts the positions behind the row: nobody else may hold the file meanwhile.
  Datenbank db(datei, Oeffnungsmodus::Exklusiv);
  Transaktion t = db.transaktion();
  Ergebnismenge m = db.abfrage(tabelle);
  Feldleser leser(db);
  std::vector<std::optional<std::vector<Rohfeld>>> fremd(zeilen.size());
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const Archivzeile& z = *zeilen[i];
    if (z.kennung == 0 || !m.geheZuKennung(z.kennung)) continue;
    std::vector<Rohfeld> jetzt = leser.lies(m.kennung(), z.stand.size());
    if (jetzt != z.stand) fremd[i] = std::move(jetzt);
    else m.loeschen();
  }
  // The positions of the rows kept, once every deletion is done.
  std::vector<int> positionen(zeilen.size(), -1);
  for (std::size_t i = 0; i < zeilen.size(); ++i)
    if (fremd[i] && m.geheZuKennung(zeilen[i]->kennung)) positionen[i] = m.position();
  t.bestaetigen();
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    Archivzeile& z = *zeilen[i];
    if (!fremd[i]) {
      entfernt(z);
      continue;
    }
    z.position = positionen[i];
    z.konflikt = true;
    z.fremd = std::move(*fremd[i]);
  }
}

int Dateiablage::positionDerKennung(const std::string& datei, long long kennung) {
  if (kennung == 0 || !platform::dateiExistiert(datei)) return -1;
  Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
  Ergebnismenge m = db.abfrage(tabelle, true);
  return m.geheZuKennung(kennung) ? m.position() : -1;
}

bool Dateiablage::leseAufkleber(const std::string& datei, int position, int feldAnzahl, Archivzeile& aus,
                                std::vector<bool>& gelesen) {
  Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
  Ergebnismenge m = db.abfrage(tabelle, true);
  gelesen.assign(static_cast<std::size_t>(std::max(feldAnzahl, 0)), false);
  if (m.leer() || position < 0 || position >= m.zeilenAnzahl()) return false;
  m.geheZuPosition(position);
  aus.position = position;
  aus.kennung = m.kennung();
  aus.felder.resize(gelesen.size());
  const std::map<std::string, std::string> werte = m.zeileLesen();
  aus.stand = rohinhalt(werte, gelesen.size());
  for (int j = 0; j < feldAnzahl; ++j) {
    const auto text = werte.find(spalte("Text", j));
    const auto typ = werte.find(spalte("Type", j));
    const auto schrift = werte.find(spalte("Font", j));
    // A field the archive has no columns for stays as it is; a single missing column reads as
    // the empty text, as the batch print reads it.
    if (text == werte.end() && typ == werte.end() && schrift == werte.end()) continue;
    GespeichertesFeld& feld = aus.felder[static_cast<std::size_t>(j)];
    if (typ != werte.end()) attributlisteLesen(typ->second, feld.attribute);
    if (text != werte.end()) feld.text = text->second;
    if (schrift != werte.end()) feld.schriftliste = schrift->second;
    gelesen[static_cast<std::size_t>(j)] = true;
  }
  return true;
}

int Dateiablage::schreibeGespeichertesFeld(const std::string& datei, int feldIndex, int position,
                                           const std::string& text, const Feldattribute& attribute,
                                           const std::string& schriftliste) {
  Datenbank db(datei, Oeffnungsmodus::GeteiltSchreiben);
  const std::string typSpalte = spalte("Type", feldIndex);
  const std::string attributliste = attributlisteSchreiben(attribute);
  Ergebnismenge m = db.abfrage(tabelle);
  if (position == -1) {
    // The new row is located by its own identity, not by the first marker in the table: a
    // marker left behind by an interrupted store, or one that another workstation is about
    // to overwrite, must never draw this label into that row.
    long long neueZeile;
    {
      Transaktion t = db.transaktion();
      m.anhaengen();
      m.letzteZeile();
      m.schreiben(typSpalte, marker);
      neueZeile = m.kennung();
      t.bestaetigen();
    }
    m = db.abfrage(tabelle);
    if (m.leer()) return -1;
    // Deleting rows needs the file alone, so nobody can have removed the row meanwhile.
    if (!m.geheZuKennung(neueZeile))
      throw Datenbankfehler("Der neue Datensatz in \"" + datei + "\" wurde nicht wiedergefunden.");
  } else {
    if (m.leer()) return 0;
    m.geheZuPosition(position);
  }
  m.schreiben(typSpalte, attributliste);
  m.schreiben(spalte("Font", feldIndex), schriftliste);
  m.schreiben(spalte("Text", feldIndex), text);
  return m.position();
}

bool Dateiablage::leseGespeichertesFeld(const std::string& datei, int position, int feldIndex, GespeichertesFeld& aus) {
  Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
  Ergebnismenge m = db.abfrage(tabelle, true);
  if (m.leer()) return false;
  m.geheZuPosition(position);
  std::string text = m.lesen(spalte("Text", feldIndex));
  const std::string typ = m.lesen(spalte("Type", feldIndex));
  std::string schrift = m.lesen(spalte("Font", feldIndex));
  attributlisteLesen(typ, aus.attribute);
  aus.text = std::move(text);
  aus.schriftliste = std::move(schrift);
  return true;
}

bool Dateiablage::loescheGespeicherteZeile(const std::string& datei, int position) {
  Datenbank db(datei, Oeffnungsmodus::Exklusiv);
  Ergebnismenge m = db.abfrage(tabelle);
  if (m.leer()) return false;
  m.geheZuPosition(position);
  m.loeschen();
  return true;
}

int Dateiablage::loescheGespeicherteKennung(const std::string& datei, long long kennung) {
  if (kennung == 0 || !platform::dateiExistiert(datei)) return -1;
  Datenbank db(datei, Oeffnungsmodus::Exklusiv);
  Ergebnismenge m = db.abfrage(tabelle);
  if (!m.geheZuKennung(kennung)) return -1;
  const int position = m.position();
  m.loeschen();
  return position;
}

void Dateiablage::durchlaufeArchivzeilen(const std::string& datei, int felder,
                                         const std::function<bool(GespeicherteZeile&&)>& je) {
  // No file: no labels. Something else in its place (a FIFO, a folder) is named when opened.
  std::error_code keine;
  if (!std::filesystem::exists(datei, keine)) return;
  Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
  // Each column the archive has is read; one it lacks reads as the empty text, so that a row
  // prints what it holds.
  const std::vector<std::string> namen = spaltenNamen(db, tabelle);
  auto hat = [&](const std::string& n) { return std::find(namen.begin(), namen.end(), n) != namen.end(); };
  std::vector<std::string> spalten;
  std::vector<int> stelle;  // per field column: its place among `spalten`, -1 when missing
  bool einText = false;
  for (int j = 0; j < felder; ++j)
    for (const char* basis : {"Text", "Type", "Font"}) {
      const std::string name = spalte(basis, j);
      if (!hat(name)) {
        stelle.push_back(-1);
        continue;
      }
      einText = einText || std::string_view(basis) == "Text";
      stelle.push_back(static_cast<int>(spalten.size()));
      spalten.push_back(name);
    }
  // Rows without a single text column cannot be printed, but they are not "none stored".
  if (felder > 0 && !einText && !db.abfrage(tabelle, true).leer())
    throw Datenbankfehler("Der Tabelle \"" + std::string(tabelle) + "\" in der Datenbank \"" + datei +
                          "\" fehlen die Spalten Text_1 bis Text_" + std::to_string(felder) + ".");
  int position = 0;
  durchlaufeSpalten(db, tabelle, spalten, [&](std::vector<std::string>& werte) {
    GespeicherteZeile z;
    z.position = position++;
    auto wert = [&](std::size_t k) { return stelle[k] < 0 ? std::string() : std::move(werte[stelle[k]]); };
    for (std::size_t k = 0; k + 2 < stelle.size(); k += 3) z.felder.push_back({wert(k), wert(k + 1), wert(k + 2)});
    return je(std::move(z));
  });
}

int Dateiablage::feldspaltenAnzahl(const std::string& datei) {
  Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
  return spaltenAnzahl(db, tabelle) / 3;
}

std::vector<std::vector<std::string>> Dateiablage::leseInhaltspalten(const std::string& datei,
                                                                     const std::vector<std::string>& spalten) {
  Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
  return leseSpalten(db, tabelle, spalten);
}

bool Dateiablage::aktualisiereJahreszahl(const std::string& archivDatei, int position, int feldAnzahl, bool setzen,
                                         const std::string& jahr) {
  Datenbank db(archivDatei, Oeffnungsmodus::GeteiltSchreiben);
  Ergebnismenge m = db.abfrage(tabelle);
  if (m.leer()) return false;
  m.geheZuPosition(position);
  for (int n = 1; n <= feldAnzahl; ++n) {
    if (feldtypAusAttributen(m.lesen(spalte("Type", n - 1))) != feldtypJahreszahl) continue;
    const std::string textSpalte = spalte("Text", n - 1);
    const std::string neu = setzen ? jahr : platform::schreibeGanzzahl(platform::leseGanzzahl(m.lesen(textSpalte)) + 1);
    m.schreiben(textSpalte, neu);
    return true;
  }
  return false;
}

}  // namespace varnelo::storage
