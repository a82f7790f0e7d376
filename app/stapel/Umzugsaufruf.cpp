/*
 * Moves a data directory's archive to its server or copies it back into files. pruefe stores the
 * direction in aufServer_; ausfuehren finds the server, loads the catalogue names and starts the
 * matching storage call. That call reports through the zeige callback, which prints one line per
 * item and uses the name maps, so these must be filled before the move starts.
 */
#include "app/stapel/Umzugsaufruf.h"

#include "app/stapel/Stapelausgabe.h"
#include "editor/model/Anwendungszustand.h"
#include "editor/model/Archivort.h"
#include "editor/model/Schildtypsuche.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "storage/Datenbankfehler.h"
#include "storage/Servermodul.h"

namespace varnelo::app {

namespace tn = platform::textnummer;

namespace {

// Shared by optionen, istGemeint and pruefe, so that the spelling cannot drift apart between them.
constexpr const char* aufDenServer = "--archiv-auf-server";
constexpr const char* inDieDateien = "--archiv-in-dateien";

}  // namespace

std::vector<Aufrufoption> Umzugsaufruf::optionen() const {
  return {{.name = aufDenServer, .mitWert = false, .ausschliessend = true},
          {.name = inDieDateien, .mitWert = false, .ausschliessend = true}};
}

bool Umzugsaufruf::istGemeint(const Aufrufwerte& werte) const {
  return werte.count(aufDenServer) || werte.count(inDieDateien);
}

std::optional<QString> Umzugsaufruf::pruefe(const Aufrufwerte& werte) {
  aufServer_ = werte.count(aufDenServer) > 0;
  // Only the data directory goes with a move.
  for (const auto& [option, wert] : werte)
    if (option != "--data" && option != aufDenServer && option != inDieDateien)
      return text(tn::UnbekannteOption, option);
  return std::nullopt;
}

int Umzugsaufruf::ausfuehren(int, char**, editor::Anwendungszustand& app) {
  const std::string& daten = app.datenVerzeichnis;
  const std::string server = editor::archivserverVon(daten);
  // Both directions need the server, so without one the run ends before anything is copied.
  if (server.empty()) {
    Fehlerausgabe::schreibe(text(tn::KeinArchivserver, daten));
    return 1;
  }
  // Label types by the names the catalogue shows; the file only where that name does not tell
  // them apart (or the catalogue has no name for it).
  std::map<std::string, std::string> namen;
  // Counts how many catalogue entries share a display name. Two files both named "A" give 2, and
  // each is then printed as "A (file)"; a count of 1 prints just "A".
  std::map<std::string, int> gleichnamige;
  // Looks up by the key that schildtypschluessel forms from the file name, not by the file name
  // itself. It captures the maps by reference and so sees what is loaded later.
  auto anzeigename = [&](const std::string& datei) {
    const auto it = namen.find(editor::schildtypschluessel(datei));
    if (it == namen.end()) return QString::fromStdString(datei);
    if (gleichnamige[it->second] > 1) return QString::fromStdString(it->second + " (" + datei + ")");
    return QString::fromStdString(it->second);
  };
  // Each label type as it is done, so that a long move shows how far it got.
  auto zeige = [&](const storage::Umzugsposten& p) {
    // register.mdb is no label type: it has sentences of its own, without a display name or a
    // count of templates.
    QString zeile;
    if (p.name == "register.mdb" && aufServer_)
      zeile = platform::zeichenkette(tn::RegisterAufServerKopiert).arg(p.kopiert).arg(p.vorhanden);
    else if (p.name == "register.mdb") zeile = platform::zeichenkette(tn::RegisterInDateiKopiert).arg(p.kopiert);
    else if (aufServer_)
      zeile = platform::zeichenkette(tn::AufServerKopiert)
                  .arg(anzeigename(p.name))
                  .arg(p.kopiert)
                  .arg(p.vorlagen)
                  .arg(p.vorhanden);
    else zeile = platform::zeichenkette(tn::InDateienKopiert).arg(anzeigename(p.name)).arg(p.kopiert).arg(p.vorlagen);
    ausgeben(zeile);
    // Output to a pipe or a file is buffered in blocks; without the flush the progress lines would
    // appear late, perhaps only at the end.
    std::fflush(stdout);
  };
  try {
    namen = editor::schildtypnamen(daten);
    // Must be complete before the move, because the first reported item may already ask for a
    // count.
    for (const auto& [datei, name] : namen) ++gleichnamige[name];
    if (aufServer_) storage::servermodul::archivAufServer(daten, server, zeige);
    else storage::servermodul::archivInDateien(daten, server, zeige);
  } catch (const storage::Datenbankfehler& f) {
    // Lines printed before the failure stay visible and show how far the move got.
    Fehlerausgabe::schreibe(text(tn::UmzugUnvollstaendig, f.what()));
    return 1;
  }
  return 0;
}

}  // namespace varnelo::app
