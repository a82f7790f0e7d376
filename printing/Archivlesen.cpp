#include "printing/Archivlesen.h"

#include "platform/Pfade.h"
#include <algorithm>

#include "storage/Anweisung.h"
#include "storage/Datenbank.h"

namespace varnelo {

std::vector<GespeicherteZeile> leseArchiv(const std::string& archiv, int felder) {
  std::vector<GespeicherteZeile> zeilen;
  if (!dateiExistiert(archiv)) return zeilen;
  storage::Datenbank db(archiv, storage::Oeffnungsmodus::GeteiltLesen);
  if (db.abfrage("Inhalt_Feld", true).leer()) return zeilen;  // a missing table throws, as for every read
  // The field columns the archive has, up to the label's fields.
  std::vector<std::string> spalten;
  {
    storage::Anweisung info(db.handle(), "PRAGMA table_info(" + storage::bezeichner("Inhalt_Feld") + ")", archiv);
    std::vector<std::string> namen;
    while (info.schritt()) namen.push_back(info.text(1));
    auto hat = [&](const std::string& n) { return std::find(namen.begin(), namen.end(), n) != namen.end(); };
    for (int j = 1; j <= felder; ++j) {
      const std::string n = std::to_string(j);
      if (!hat("Text_" + n) || !hat("Type_" + n) || !hat("Font_" + n)) break;
      for (const char* basis : {"Text_", "Type_", "Font_"}) spalten.push_back(basis + n);
    }
  }
  // One statement over the table in its natural order: one read lock for the whole batch.
  std::string sql = "SELECT rowid";
  for (const std::string& s : spalten) sql += ", " + storage::bezeichner(s);
  sql += " FROM " + storage::bezeichner("Inhalt_Feld") + " ORDER BY rowid";
  storage::Anweisung a(db.handle(), sql, archiv);
  for (int position = 0; a.schritt(); ++position) {
    GespeicherteZeile z;
    z.position = position;
    for (std::size_t k = 0; k < spalten.size(); k += 3)
      z.felder.push_back({a.text(static_cast<int>(k) + 1), a.text(static_cast<int>(k) + 2), a.text(static_cast<int>(k) + 3)});
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

}  // namespace varnelo
