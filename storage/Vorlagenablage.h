#pragma once
// The format templates of a template ("V_") database (Aufkleber_Vorlage) and the groups of a
// stored label (Aufkleber_Gruppe), in the files or on the server (Archivablage.h). False = 0
// (empty table); engine errors throw.
#include <string>
#include <vector>

namespace varnelo::storage {

class Vorlagenablage {
 public:
  virtual ~Vorlagenablage() = default;

  // Aufkleber_Gruppe of row p; in the files the file is taken alone for both, as other writers
  // of the row must not interleave.
  virtual bool schreibeGruppenliste(const std::string& datei, int position, const std::string& gruppen) = 0;
  virtual bool leseGruppenliste(const std::string& datei, int position, std::string& gruppen) = 0;

  // Appends a row whose Aufkleber_Vorlage is the name; returns its position.
  virtual int haengeVorlageAn(const std::string& vorlagenDatei, const std::string& name) = 0;
  // The position of the first template of that name; -1: none.
  virtual int findeVorlage(const std::string& vorlagenDatei, const std::string& name) = 0;
  // Every template name; the number of rows. 0 leaves the list untouched.
  virtual int listeVorlagen(const std::string& vorlagenDatei, std::vector<std::string>& liste) = 0;
};

}  // namespace varnelo::storage
