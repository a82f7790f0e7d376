#pragma once
// The settings files that setup leaves behind: "m_s.ini" (user and company), "inst.ini" in
// the target folder (read by the label program), the installation record file and the tool
// settings file.
#include <string>

#include "setup/kern/Produkt.h"

namespace varnelo::setup {

struct Benutzerangaben {
  std::string name;
  std::string firma;
};

// "m_s.ini" in the Windows folder, section Setup.
Benutzerangaben leseBenutzerangaben();
void schreibeBenutzerangaben(const Benutzerangaben& angaben);

// "inst.ini" of the target folder (zielOrdner ends with "/").
std::string installationsDatei(const std::string& zielOrdner);
void schreibeProgrammPfad(const std::string& zielOrdner);                        // Path / PRG
// Daten / Path and CHM / Path, written as given: a network path in its network form
// "\\computer\share\...", which the label program maps when it reads it.
void schreibeDatenPfad(const std::string& zielOrdner, const std::string& pfad);
void schreibeHilfePfad(const std::string& zielOrdner, const std::string& pfad);

// After copying: Path / SETUP of the installation record file in the Windows folder, and the
// tool settings file in the folder "ZQVSYS" of the target folder when that folder exists.
void schreibeInstallationsnachweis(const Produktzeile& produkt, const std::string& zielOrdner);
void schreibeWerkzeugeinstellungen(const Produktzeile& produkt, const std::string& zielOrdner, bool videoHilfe);

}  // namespace varnelo::setup
