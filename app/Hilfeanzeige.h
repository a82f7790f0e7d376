#pragma once
// Where the help files are and how a topic is shown. The program folder normally holds
// "Varnelo.chm" and "e1.chm"; a program started from a network share takes them from a
// folder on the workstation, chosen once in the help folder dialog.
#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace varnelo::app {

inline constexpr const char* hilfedateiAlle = "Varnelo.chm";
inline constexpr const char* hilfedateiErsteSchritte = "e1.chm";

struct Hilfeort {
  std::string programmOrdner;      // where the installed help files lie (a package keeps them apart)
  std::string einstellungsDatei;   // per-computer settings file
  std::string installationsDatei;  // program folder + "inst.ini"
  std::optional<std::string> computer;
  bool netzwerkstart = false;
};

// The help file to open for file name H, or none when the help folder dialog (called through
// ordnerDialog, true = confirmed) was not confirmed. Existence is not checked for the result.
std::optional<std::string> hilfedateiBestimmen(const Hilfeort& ort, const std::string& dateiname,
                                               const std::function<bool()>& ordnerDialog);

// Shows topic `seite` of the file; message 3004 with the full path when the file is missing,
// 3005 when it cannot be read as a help file, 3006 when it lacks the page.
void zeigeHilfeThema(const QString& seite);          // "Varnelo.chm"
void zeigeErsteSchritteThema(const QString& seite);  // "e1.chm"

// The help folder dialog used when a network-started program has no help folder yet.
void setzeHilfeordnerDialog(std::function<bool()> dialog);

}  // namespace varnelo::app
