/*
 * Builds a throw-away program folder per object, makes it the platform's program folder and
 * replaces the application state with a new one. At its end the registered cleanups run first,
 * then the folder setting is cleared and the tree deleted. The cleanup list belongs to the whole
 * process and is never emptied, so a function registered once runs at the end of every later
 * folder.
 */
#include "tests/support/Programmordner.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "app/zustand/Programmzustand.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"

namespace fs = std::filesystem;

namespace varnelo::test {
namespace {

std::vector<void (*)()>& aufraeumer() {
  static std::vector<void (*)()> liste;
  return liste;
}

}  // namespace

Programmordner::Programmordner() {
  static int zaehler = 0;
  // The process id keeps parallel test runs apart, the counter the folders of one run: process
  // 4711 gets "varnelo_app_4711_1", then "varnelo_app_4711_2".
  ordner_ = fs::temp_directory_path() / ("varnelo_app_" + std::to_string(::getpid()) + "_" + std::to_string(++zaehler));
  fs::remove_all(ordner_);
  fs::create_directories(ordner_);
  fs::copy(VARNELO_TEST_DATEN, ordner_ / "DATA", fs::copy_options::recursive);
  for (const char* hilfe : {"Varnelo.chm", "e1.chm"})
    fs::copy_file(fs::path(VARNELO_TEST_HILFE) / hilfe, ordner_ / hilfe);
  platform::setzeProgrammOrdner(ordner_.string());
  ::setenv("VARNELO_COMPUTERNAME", "testpc", 1);
  app::anwendung() = editor::Anwendungszustand{};
}

Programmordner::~Programmordner() {
  // Before the path is cleared and the files go, so a cleanup still finds both.
  for (auto* aufraeumen : aufraeumer()) aufraeumen();
  platform::setzeProgrammOrdner("");
  fs::remove_all(ordner_);
}

void Programmordner::setzeDatenPfad() const { platform::iniSchreiben("Daten", "Path", daten(), installation()); }

void Programmordner::setzeEinstellung(const std::string& abschnitt, const std::string& schluessel,
                                      const std::string& wert) const {
  fs::create_directories(fs::path(einstellungen()).parent_path());
  platform::iniSchreiben(abschnitt, schluessel, wert, einstellungen());
}

void beimOrdnerende(void (*aufraeumen)()) {
  for (auto* bekannt : aufraeumer())
    if (bekannt == aufraeumen) return;
  aufraeumer().push_back(aufraeumen);
}

}  // namespace varnelo::test
