#pragma once
// Process-wide state of the label program, owned by the application object and read by the
// documents, views and dialogs. Folders end with "/".
#include <string>

#include "editor/model/Oeffnungsauftrag.h"
#include "platform/kern/Schriftbeschreibung.h"

namespace varnelo::editor {

struct Marke {
  std::string name;         // Marke; empty = no brand chosen yet
  std::string text;         // Marke_Text, e.g. "Ordnerrücken von Kestra"
  std::string verzeichnis;  // Marke_Verzeichins, relative to the data directory, ends with "/"
};

// Defaults for new and cleared fields, from section [Default] of the settings file.
struct Textvorgaben {
  platform::Schriftbeschreibung schrift;  // face, height (thirds of a millimetre), weight, ...
  long farbe = 0;                         // 0x00BBGGRR
  int ausrichtung = 0;                    // 0 left, 1 centred, 2 right
  bool operator==(const Textvorgaben&) const = default;
};
// The defaults as the settings file holds them (a missing key: Arial, 12 pt, black, left).
Textvorgaben leseTextvorgaben(const std::string& einstellungsDatei);

struct Anwendungszustand {
  std::string programmOrdner;
  std::string datenVerzeichnis;
  std::string computerOrdner;  // "<host>/", "Default/" or empty
  std::string einstellungsDateiName = "Varnelo_Server_Demo.ini";
  std::string programmTitel;

  Marke marke;
  Oeffnungsauftrag auftrag;  // its formatDatei is the current format database
  Textvorgaben vorgaben;
  int ersteSchritte = 1;
  int demoStart = 1;
  int formatStart = 0;
  std::string formatStartPfad;

  // Data directory + computer folder + settings file name.
  std::string einstellungsDatei() const { return datenVerzeichnis + computerOrdner + einstellungsDateiName; }
  // The installation file beside the program (the user's own for a package installation).
  std::string installationsDatei() const;
  // The brand list; a data directory copied with other letter case still finds it.
  std::string markenDatei() const;
  // The folder of the current brand and its catalogue of label types, found the same way.
  std::string markenOrdner() const;
  std::string katalogDatei() const;
  // The register database of the data directory, found without regard to letter case.
  std::string registerDatei() const;
};

// The one instance of the running program.
Anwendungszustand& anwendung();

}  // namespace varnelo::editor
