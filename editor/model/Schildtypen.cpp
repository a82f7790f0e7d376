/*
 * Lists a catalogue's label types; a missing file gives an empty list without a database call, and
 * a database error is shown here rather than passed on to the caller.
 */
#include "editor/model/Schildtypen.h"

#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Meldungen.h"
#include "storage/Datenbankfehler.h"
#include "storage/Formate.h"

namespace varnelo::editor {

std::vector<std::string> schildtypenDesKatalogs(const std::string& katalog) {
  std::vector<std::string> typen;
  if (!platform::dateiExistiert(katalog)) return typen;
  try {
    storage::listeSchildtypen(katalog, typen);
  } catch (const storage::Datenbankfehler& fehler) {
    platform::zeigeFehler(fehler);
  }
  return typen;
}

}  // namespace varnelo::editor
