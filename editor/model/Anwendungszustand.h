#pragma once
// The state of a run of the label program: its folders, brand, open request and defaults.
// The window program keeps one for its views and dialogs; the command line builds its own the
// same way. Documents, storage and the print run are handed it. Folders end with "/".
#include <string>

#include "editor/model/Oeffnungsauftrag.h"
#include "platform/kern/Schriftbeschreibung.h"

namespace varnelo::platform {
class Installationsdatei;
}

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

// The data files' password that the installation file names, set for every database opened from
// here on. A value of the file too long to be read whole is not used: its message comes back and
// nothing is set (empty: all well).
std::string uebernimmPasswort(const platform::Installationsdatei& installation);

// How a run finds this computer's folder in its data directory.
enum class Computerordner {
  Anlegen,  // the window program: made when missing, "Default" without a computer name
  Lesen,    // the command line: taken as it is; nothing is written into the data directory
};

// Points the state at its data directory, as both programs do once they know it: the folder
// (ending with "/") and the archive home it names, this computer's folder there, and what the
// settings file there holds (text defaults, start options).
void richteDatenVerzeichnisEin(Anwendungszustand& zustand, const std::string& datenVerzeichnis, Computerordner art);

}  // namespace varnelo::editor
