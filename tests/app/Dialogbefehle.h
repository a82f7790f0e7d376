#pragma once
// The commands of the main window that open one of the program's dialogs, for the tests that
// walk every dialog (access letters, fit on the screen).
#include <vector>

#include "editor/ansicht/Befehle.h"

namespace varnelo::test {

inline std::vector<int> dialogbefehle() {
  namespace b = editor::befehl;
  return {b::Markenauswahl,
          b::NeuesSchild,
          b::Oeffnen,
          b::NeueFormatvorlage,
          b::FormatvorlageOeffnen,
          b::EinstellungChmDateien,
          b::EinstellungDatenVerzeichnis,
          b::Druckerjustierung,
          b::Drucken,
          b::StandardAusrichtung,
          b::JahreszahlenUpdate,
          b::RegisterserienDefinieren,
          b::Info,
          b::GruppeZuweisen,
          b::Schriftart,
          b::Strichcode,
          b::SchilderAusListe,
          b::NeuerSchildtyp};
}

}  // namespace varnelo::test
