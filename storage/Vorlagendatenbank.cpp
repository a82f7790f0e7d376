#include "storage/Vorlagendatenbank.h"

#include <algorithm>

#include "platform/kern/Zahlen.h"
#include "storage/Datenbank.h"
#include "storage/Datenbankfehler.h"
#include "storage/Tabellenlesen.h"

namespace varnelo::storage {
namespace {

constexpr long weiss = 16777215;

}  // namespace

Formatinhalt leseFormatinhalt(const std::string& formatDatei) {
  Datenbank db(formatDatei, Oeffnungsmodus::GeteiltLesen);
  Formatinhalt f;
  const auto bogen = leseSpalten(
      db, "Bogen", {"Bogen_W", "Bogen_H", "Bogen_Name", "Bogen_ArikelNr", "Bogen_Ausrichtung", "Bogen_Farbe"});
  if (bogen.empty()) throw Datenbankfehler("Die Tabelle \"Bogen\" der Datenbank \"" + formatDatei + "\" ist leer.");
  f.bogenBreite = platform::leseMass(bogen[0][0]);
  f.bogenHoehe = platform::leseMass(bogen[0][1]);
  f.bogenName = bogen[0][2];
  f.artikelNummer = bogen[0][3];
  f.ausrichtung = static_cast<int>(platform::leseGanzzahl(bogen[0][4]));
  f.farbe = platform::leseGanzzahl(bogen[0][5]);

  int felder = 0, logos = 0;
  for (const auto& z : leseSpalten(db, "Aufkleber",
                                   {"Feld_Anzahl", "Anzahl_Logos", "Aufkleber_X", "Aufkleber_Y", "Aufkleber_W",
                                    "Aufkleber_H", "Aufkleber_Type", "Aufkleber_Ecke"})) {
    felder = std::max(felder, static_cast<int>(platform::leseGanzzahl(z[0])));
    logos = std::max(logos, static_cast<int>(platform::leseGanzzahl(z[1])));
    f.aufkleber.push_back(
        {platform::leseMass(z[2]), platform::leseMass(z[3]), platform::leseMass(z[4]), platform::leseMass(z[5])});
    f.aufkleberTyp = static_cast<int>(platform::leseGanzzahl(z[6]));
    f.ecke = platform::leseMass(z[7]);
  }
  const auto feldZeilen = leseSpalten(db, "Feld", {"Feld_X", "Feld_Y", "Feld_W", "Feld_H", "Feld_Eigenschaften"});
  for (int j = 0; j < felder && j < static_cast<int>(feldZeilen.size()); ++j) {
    const auto& z = feldZeilen[static_cast<std::size_t>(j)];
    f.felder.push_back({platform::leseMass(z[0]), platform::leseMass(z[1]), platform::leseMass(z[2]),
                        platform::leseMass(z[3]), static_cast<int>(platform::leseGanzzahl(z[4]))});
  }
  const auto logoZeilen = leseSpalten(
      db, "Logos", {"Aufkleber_Logo_X", "Aufkleber_Logo_Y", "Aufkleber_Logo_W", "Aufkleber_Logo_H", "Aufkleber_Name"});
  for (int k = 0; k < logos && k < static_cast<int>(logoZeilen.size()); ++k) {
    const auto& z = logoZeilen[static_cast<std::size_t>(k)];
    f.logos.push_back(
        {platform::leseMass(z[0]), platform::leseMass(z[1]), platform::leseMass(z[2]), platform::leseMass(z[3]), z[4]});
  }
  return f;
}

void erstelleVorlagendatenbank(const std::string& vorlagenDatei, const std::string& formatDatei) {
  Formatinhalt inhalt = leseFormatinhalt(formatDatei);
  inhalt.farbe = weiss;
  const int felder = static_cast<int>(inhalt.felder.size());
  erstelleFormatdatenbank(vorlagenDatei, inhalt, [felder](Datenbank& db) { erstelleInhaltstabelle(db, felder); });
}

}  // namespace varnelo::storage
