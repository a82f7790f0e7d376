#pragma once
// A fresh installed program folder for one test: the built data directory and help files,
// an inst.ini, and the state of the label program reset. No widgets: model tests use it too.
#include <filesystem>
#include <functional>
#include <string>

namespace varnelo::test {

class Programmordner {
 public:
  Programmordner();
  ~Programmordner();

  std::string pfad() const { return ordner_.string() + "/"; }
  std::string daten() const { return pfad() + "DATA/"; }
  std::string einstellungen() const { return daten() + "testpc/Varnelo_Server_Demo.ini"; }
  std::string installation() const { return pfad() + "inst.ini"; }
  void setzeDatenPfad() const;  // [Daten] Path = DATA/ of this folder
  // A key of the settings file; its computer folder is created first.
  void setzeEinstellung(const std::string& abschnitt, const std::string& schluessel, const std::string& wert) const;

 private:
  std::filesystem::path ordner_;
};

// Runs `aufraeumen` whenever a program folder ends (the dialog watchers of widget tests end
// with the folder whose program they watched).
void beimOrdnerende(void (*aufraeumen)());

}  // namespace varnelo::test
