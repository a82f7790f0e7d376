#pragma once
// The removal of an installation by its uninstall log: the logged files, the logged folders
// that are empty, the settings files of the program and its tools, the desktop link and the
// menu folder. Files created after the installation are not in the log and stay, and so do
// their folders.
#include <functional>
#include <string>

#include "platform/kern/Deinstallationsprotokoll.h"

namespace varnelo::uninstall {

class Deinstallation {
 public:
  // The log in the Windows folder under the uninstaller's name for it (any letter case).
  Deinstallation();
  explicit Deinstallation(std::string protokollDatei);

  // Path / Execute (at most 98 characters); without a log the default folder.
  std::string installationsOrdner() const;
  // Gruppe / Name (at most 98 characters); without a log the default group.
  std::string gruppe() const;
  long dateiAnzahl() const;

  // Deletes every logged file: zeige gets the file's name before, geloescht runs after each
  // deletion that succeeded. Entries of 2 characters or less are skipped.
  void loescheDateien(const std::function<void(const std::string&)>& zeige,
                      const std::function<void()>& geloescht) const;
  // Removes the logged folders from the last to the first, each only when it is empty, so
  // that sub-folders go before their parents.
  void entferneOrdner() const;
  // The installation record file, the tool settings files in "ZQVSYS" and the folders
  // "ZQVSYS" and "0#tmps" when they are empty.
  void loescheEinstellungsdateien() const;
  void loescheDesktopVerknuepfung() const;
  // False when the menu folder cannot be removed.
  bool entferneGruppe() const;
  // Once the removal has finished: the uninstaller itself (programm, when it lies in the
  // folder that stands in for the Windows folder), its log and "m_s.ini" with the user's and
  // company's names, and that folder when nothing else is left in it.
  void entferneSichSelbst(const std::string& programm) const;

 private:
  platform::Deinstallationsprotokollleser protokoll_;
};

}  // namespace varnelo::uninstall
