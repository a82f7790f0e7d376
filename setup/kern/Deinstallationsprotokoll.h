#pragma once
// The uninstall log: every folder and file that setup creates, written the moment it is
// created, so that an interrupted installation leaves a log of exactly what was done.
#include <string>

namespace varnelo::setup {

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

}  // namespace varnelo::setup
