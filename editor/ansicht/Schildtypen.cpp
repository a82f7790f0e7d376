/*
 * Lists the label types in a catalogue file; a missing file quietly gives an empty list, while a
 * database error is reported to the user and not passed on.
 */
#include "editor/ansicht/Schildtypen.h"

#include "platform/programmtexte/Meldungen.h"
#include "platform/kern/Pfade.h"
#include "storage/Datenbankfehler.h"
#include "storage/Formate.h"

namespace varnelo {

std::vector<std::string> schildtypenDesKatalogs(const std::string& katalog) {
  std::vector<std::string> typen;
  if (!dateiExistiert(katalog)) return typen;
  try {
    storage::listeSchildtypen(katalog, typen);
  } catch (const storage::Datenbankfehler& fehler) {
    zeigeFehler(fehler);
  }
  return typen;
}

}  // namespace varnelo
