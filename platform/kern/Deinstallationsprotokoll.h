#pragma once
// The uninstall log: setup writes every folder and file it creates the moment it is created
// (so that an interrupted installation leaves a log of exactly what was done), and the
// uninstaller reads it back to remove them. Writer and reader live side by side so that the
// file's sections and keys have one home.
#include <string>
#include <vector>

namespace varnelo::platform {

class Deinstallationsprotokoll {
 public:
  // The log file; an older log there is overwritten key by key from number 1.
  explicit Deinstallationsprotokoll(std::string datei);

  const std::string& datei() const { return datei_; }
  // Section Dir: the folder without a trailing separator.
  void ordner(std::string pfad);
  // Section Datei.
  void datei(const std::string& pfad);
  int ordnerAnzahl() const { return ordner_; }
  int dateiAnzahl() const { return dateien_; }

  // The closing keys: Path / Execute (target folder with "/"), Gruppe / Name, Update / Version.
  void schreibeZiel(const std::string& zielOrdner, const std::string& gruppe);
  void schreibeAktualisierung(const std::string& stempel);

 private:
  void eintrag(const char* abschnitt, int& zaehler, const std::string& pfad);

  std::string datei_;
  int ordner_ = 0;
  int dateien_ = 0;
};

// The log as the uninstaller reads it; a missing file reads as an empty log.
class Deinstallationsprotokollleser {
 public:
  explicit Deinstallationsprotokollleser(std::string datei);

  const std::string& datei() const { return datei_; }
  // Path / Execute read whole (a cut folder would name another one), Gruppe / Name at most 98
  // characters; vorgabe without a log.
  std::string zielOrdner(const std::string& vorgabe) const;
  std::string gruppe(const std::string& vorgabe) const;
  long dateiAnzahl() const;
  // The logged files and folders in the order they were logged, each path read whole
  // (a path cut short would name another file); empty entries included as "".
  std::vector<std::string> dateien() const;
  std::vector<std::string> ordner() const;

 private:
  std::string datei_;
};

}  // namespace varnelo::platform
