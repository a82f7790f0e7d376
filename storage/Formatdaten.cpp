#include "storage/Formatdaten.h"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <optional>

#include "platform/Zahlen.h"
#include "storage/Datenbank.h"
#include "storage/Datenbankfehler.h"
#include "storage/Tabellenlesen.h"

namespace varnelo::storage {
namespace {

int ganz(const std::string& text) { return static_cast<int>(leseGanzzahl(text)); }

template <typename T>
bool zeile(const std::vector<T>& zeilen, int index, T& aus, const char* tabelle, const std::string& datei) {
  if (zeilen.empty()) return false;
  // Negative indices stop at the first row, as a recordset's move does.
  const std::size_t i = static_cast<std::size_t>(index < 0 ? 0 : index);
  if (i >= zeilen.size())
    throw Datenbankfehler("Kein aktueller Datensatz in der Tabelle \"" + std::string(tabelle) +
                          "\" der Datenbank \"" + datei + "\".");
  aus = zeilen[i];
  return true;
}

struct Stand {
  off_t groesse = 0;
  ino_t inode = 0;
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
  const auto bogen = leseSpalten(db, "Bogen", {"Aufkleber_Anzahl", "Bogen_Name", "Bogen_W", "Bogen_H",
                                               "Bogen_Ausrichtung", "Bogen_Farbe"});
  if (bogen.empty())
    throw Datenbankfehler("Kein aktueller Datensatz in der Tabelle \"Bogen\" der Datenbank \"" + formatDatei + "\".");
  const auto& b = bogen.front();
  f.bogen.aufkleberAnzahl = ganz(b[0]);
  f.bogen.name = b[1];
  f.bogen.breite = ganz(b[2]);
  f.bogen.hoehe = ganz(b[3]);
  f.bogen.ausrichtung = ganz(b[4]);
  f.bogen.farbe = leseGanzzahl(b[5]);
  for (const auto& z : leseSpalten(db, "Aufkleber", {"Feld_Anzahl", "Anzahl_Logos", "Aufkleber_X", "Aufkleber_Y",
                                                     "Aufkleber_W", "Aufkleber_H", "Aufkleber_Ecke"}))
    f.aufkleber.push_back({ganz(z[0]), ganz(z[1]), leseKommazahl(z[2]), leseKommazahl(z[3]), leseKommazahl(z[4]),
                           leseKommazahl(z[5]), leseKommazahl(z[6])});
  for (const auto& z : leseSpalten(db, "Feld", {"Feld_X", "Feld_Y", "Feld_W", "Feld_H", "Feld_Eigenschaften"}))
    f.felder.push_back({leseKommazahl(z[0]), leseKommazahl(z[1]), leseKommazahl(z[2]), leseKommazahl(z[3]), ganz(z[4])});
  for (const auto& z : leseSpalten(db, "Logos", {"Aufkleber_Logo_X", "Aufkleber_Logo_Y", "Aufkleber_Logo_W",
                                                 "Aufkleber_Logo_H", "Aufkleber_Name"}))
    f.logos.push_back({leseKommazahl(z[0]), leseKommazahl(z[1]), leseKommazahl(z[2]), leseKommazahl(z[3]), z[4]});
  return f;
}

std::shared_ptr<const Formatdaten> formatdaten(const std::string& formatDatei) {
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
  gelesen().erase(formatDatei);
}

}  // namespace varnelo::storage
