/*
 * Reads a label type's format database into memory in one open and shares the result within the
 * process. formatdaten() compares the file's present stamp with the one stored beside the earlier
 * read and hands that read out while they match; otherwise leseFormatdaten() reads all four tables
 * and the result replaces the entry. position(), feld() and logo() then serve single rows from the
 * vectors through zeile(), without opening the file again.
 */
#include "storage/Formatdaten.h"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <optional>

#include "storage/Datenbank.h"
#include "storage/Datenbankfehler.h"
#include "storage/Formatzeilen.h"
#include "storage/Tabellenlesen.h"

namespace varnelo::storage {
namespace {

// With three rows, index -2 and index 0 both give the first row, 2 gives the last, and 3 throws.
template <typename T>
bool zeile(const std::vector<T>& zeilen, int index, T& aus, const char* tabelle, const std::string& datei) {
  if (zeilen.empty()) return false;
  // Negative indices stop at the first row, as a recordset's move does.
  const std::size_t i = static_cast<std::size_t>(index < 0 ? 0 : index);
  if (i >= zeilen.size())
    throw Datenbankfehler("Kein aktueller Datensatz in der Tabelle \"" + std::string(tabelle) + "\" der Datenbank \"" +
                          datei + "\".");
  aus = zeilen[i];
  return true;
}

struct Stand {
  off_t groesse = 0;
  ino_t inode = 0;
  // Change time in nanoseconds: 5 s and 7 ns become 5000000007, so two writes within one second
  // can still differ.
  long long zeit = 0;
  bool operator==(const Stand&) const = default;
};

std::optional<Stand> stand(const std::string& datei) {
  struct stat s {};
  if (stat(datei.c_str(), &s) != 0) return std::nullopt;
  return Stand{s.st_size, s.st_ino, static_cast<long long>(s.st_ctim.tv_sec) * 1000000000LL + s.st_ctim.tv_nsec};
}

struct Eintrag {
  Stand stand;
  std::shared_ptr<const Formatdaten> daten;
};

std::mutex sperre;
// Reached only with sperre held.
std::map<std::string, Eintrag>& gelesen() {
  static std::map<std::string, Eintrag> m;
  return m;
}

}  // namespace

bool Formatdaten::position(int nummer, Aufkleberposition& aus) const {
  return zeile(aufkleber, nummer, aus, "Aufkleber", datei);
}
bool Formatdaten::feld(int index, Feldbox& aus) const { return zeile(felder, index, aus, "Feld", datei); }
bool Formatdaten::logo(int index, Logobox& aus) const { return zeile(logos, index, aus, "Logos", datei); }

Formatdaten leseFormatdaten(const std::string& formatDatei) {
  Formatdaten f;
  f.datei = formatDatei;
  Datenbank db(formatDatei, Oeffnungsmodus::GeteiltLesen);
  // Each table in one statement; the rows are taken apart as the single reads take them apart.
  const auto bogen = leseSpalten(db, "Bogen", bogenSpalten);
  // Only Bogen must have a row; the other three tables may be empty, and their lookups then return
  // false.
  if (bogen.empty())
    throw Datenbankfehler("Kein aktueller Datensatz in der Tabelle \"Bogen\" der Datenbank \"" + formatDatei + "\".");
  f.bogen = leseBogenzeile(Spaltenzeile(bogenSpalten, bogen.front()));
  for (const auto& z : leseSpalten(db, "Aufkleber", aufkleberSpalten))
    f.aufkleber.push_back(leseAufkleberzeile(Spaltenzeile(aufkleberSpalten, z)));
  for (const auto& z : leseSpalten(db, "Feld", feldSpalten))
    f.felder.push_back(leseFeldzeile(Spaltenzeile(feldSpalten, z)));
  for (const auto& z : leseSpalten(db, "Logos", logoSpalten))
    f.logos.push_back(leseLogozeile(Spaltenzeile(logoSpalten, z)));
  return f;
}

std::shared_ptr<const Formatdaten> formatdaten(const std::string& formatDatei) {
  // The stamp is taken before the read: if the file changes in between, the entry carries the old
  // stamp and the next call reads again.
  const std::optional<Stand> jetzt = stand(formatDatei);
  {
    std::lock_guard<std::mutex> g(sperre);
    auto it = gelesen().find(formatDatei);
    if (it != gelesen().end() && jetzt && it->second.stand == *jetzt) return it->second.daten;
  }
  // Read outside the lock: a missing file throws the engine's own error here.
  auto daten = std::make_shared<const Formatdaten>(leseFormatdaten(formatDatei));
  if (jetzt) {
    std::lock_guard<std::mutex> g(sperre);
    gelesen()[formatDatei] = {*jetzt, daten};
  }
  return daten;
}

void vergissFormatdaten(const std::string& formatDatei) {
  std::lock_guard<std::mutex> g(sperre);
  // Callers that still hold the shared_ptr keep their data; only the map's reference goes.
  gelesen().erase(formatDatei);
}

}  // namespace varnelo::storage
