/*
 * Turns marked list rows into open requests. nachKennungen refreshes the positions, bildeStapel
 * cuts the rows into batches, and fuelleAuftrag copies one batch into a request. Refreshing has to
 * come before batching, since a Stapel carries positions but no identities.
 */
#include "archive/model/Stapel.h"

#include <algorithm>
#include <map>

#include "editor/model/Datenbankpfade.h"
#include "platform/kern/Pfade.h"
#include "platform/kern/Zahlen.h"
#include "storage/Archivablage.h"

namespace varnelo::archive {

std::vector<Markierung> nachKennungen(std::vector<Markierung>& zeilen) {
  std::map<std::string, std::map<long long, int>> stellen;  // per format database
  std::vector<Markierung> da, weg;
  for (Markierung& z : zeilen) {
    if (z.kennung == 0) {
      da.push_back(std::move(z));
      continue;
    }
    auto it = stellen.find(z.formatDatei);
    // The entry is created even when the archive does not exist; its map then stays empty, and
    // each row of that format with a known identity ends up in weg.
    if (it == stellen.end()) {
      std::map<long long, int>& s = stellen[z.formatDatei];
      const std::string archiv = platform::findeOhneGrossKlein(editor::archivPfad(z.formatDatei));
      storage::Archivablage& heim = storage::archivablage(archiv);
      if (heim.archivVorhanden(archiv)) {
        int p = 0;
        // Positions count from 0 in the order the rows are read: identities 7, 9, 12 map to 0, 1,
        // 2, and once 9 is deleted, 12 maps to 1.
        for (const auto& kennung : heim.leseInhaltspalten(archiv, {"rowid"}))
          s[platform::leseGanzzahl(kennung.at(0))] = p++;
      }
      it = stellen.find(z.formatDatei);
    }
    const auto stelle = it->second.find(z.kennung);
    if (stelle == it->second.end()) {
      weg.push_back(std::move(z));
      continue;
    }
    z.position = stelle->second;
    da.push_back(std::move(z));
  }
  zeilen = std::move(da);
  return weg;
}

std::vector<Stapel> bildeStapel(const std::vector<Markierung>& zeilen, const Bogenleser& bogen) {
  std::vector<Stapel> stapel;
  Stapel aktuell;
  std::string typ, gelesen;
  std::shared_ptr<const schildtyp::Schildtyp> daten;
  int proBogen = 1;
  auto ausgeben = [&] {
    // Empty batches are never stored, so the calls below need no check of their own. The fresh
    // Stapel matters because a moved-from one has no defined content.
    if (!aktuell.positionen.empty()) stapel.push_back(std::move(aktuell));
    aktuell = Stapel{};
  };
  for (const Markierung& z : zeilen) {
    // Rows of one type follow each other: its sheet is read once per run.
    if (gelesen.empty() || z.formatDatei != gelesen) {
      daten = bogen(z.formatDatei);
      gelesen = z.formatDatei;
    }
    // The change of type is handled before this row's data goes into aktuell, so the finished
    // batch keeps its own format and title.
    if (!aktuell.positionen.empty() && z.typName != typ) ausgeben();
    typ = z.typName;
    // A document holds at most 99 labels; a sheet without labels still opens its rows.
    proBogen = std::clamp(static_cast<int>(daten->aufkleber.size()), 1, editor::Oeffnungsauftrag::maxPositionen);
    aktuell.formatDatei = z.formatDatei;
    aktuell.bogenName = daten->name;
    aktuell.positionen.push_back(z.position);
    // With 12 labels per sheet, 30 rows of one type give batches of 12, 12 and 6; the last one is
    // stored by the call after the loop.
    if (static_cast<int>(aktuell.positionen.size()) >= proBogen) ausgeben();
  }
  ausgeben();
  return stapel;
}

void fuelleAuftrag(editor::Oeffnungsauftrag& auftrag, const Stapel& stapel) {
  auftrag.zuruecksetzen();
  auftrag.modus = editor::Oeffnungsmodus::Normal;
  auftrag.formatDatei = stapel.formatDatei;
  // bildeStapel already keeps to this limit; the cap protects the fixed positions array from a
  // batch built elsewhere.
  const int anzahl = std::min(static_cast<int>(stapel.positionen.size()), editor::Oeffnungsauftrag::maxPositionen);
  for (int i = 0; i < anzahl; ++i)
    auftrag.positionen[static_cast<std::size_t>(i)] = stapel.positionen[static_cast<std::size_t>(i)];
  auftrag.anzahl = anzahl;
}

}  // namespace varnelo::archive
