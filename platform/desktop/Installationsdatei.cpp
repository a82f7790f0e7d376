/*
 * Gives each setting of the installation file a typed reader and, for most, a writer on top of the
 * ini functions. An object holds only the file name and keeps no values, so creating one reads
 * nothing. The two shared folders have two readers each: one returns the stored text, the other
 * passes it through alsOrtspfad to get the folder this computer opens.
 */
#include "Installationsdatei.h"

#include "platform/desktop/Netzlaufwerk.h"
#include "platform/desktop/Paketinstallation.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"

namespace varnelo::platform {

std::string installationsDateiVon(const std::string& programmOrdner) {
  return eigeneDateiVon(programmOrdner, installationsDateiname);
}

Installationsdatei::Installationsdatei(std::string datei) : datei_(std::move(datei)) {}

Installationsdatei Installationsdatei::imOrdner(const std::string& ordner) {
  return Installationsdatei(mitTrenner(ordner) + installationsDateiname);
}

std::string Installationsdatei::programmOrdner() const { return iniLesenGanz("Path", "PRG", "", datei_); }

bool Installationsdatei::schreibeProgrammOrdner(const std::string& ordner) const {
  return iniSchreiben("Path", "PRG", ordner, datei_);
}

std::string Installationsdatei::datenPfad() const { return iniLesenGanz("Daten", "Path", "", datei_); }

// The mapped folder holds for this computer only. Writing it back through schreibeDatenPfad would
// replace the network form that other computers read. For a "\\" path the mapping also reads the
// Samba shares again on each call.
std::string Installationsdatei::datenVerzeichnis() const { return alsOrtspfad(datenPfad()); }

bool Installationsdatei::schreibeDatenPfad(const std::string& pfad) const {
  return iniSchreiben("Daten", "Path", pfad, datei_);
}

std::string Installationsdatei::hilfePfad() const { return iniLesenGanz("CHM", "Path", "", datei_); }

std::string Installationsdatei::hilfeordner() const { return alsOrtspfad(hilfePfad()); }

bool Installationsdatei::schreibeHilfePfad(const std::string& pfad) const {
  return iniSchreiben("CHM", "Path", pfad, datei_);
}

std::string Installationsdatei::datenbankPasswort() const { return iniLesenGanz("Datenbank", "Passwort", "", datei_); }

std::string Installationsdatei::archivServer() const { return iniLesenGanz("Archiv", "Server", "", datei_); }

std::string Installationsdatei::zuLang() const {
  // One row for each value read above, with the same section and key as its reader; a new reader
  // needs its row here, or its length goes unchecked. The help path and the archive server have
  // the larger limit.
  const struct {
    const char *abschnitt, *schluessel;
    int puffer;
  } eintraege[] = {{"Path", "PRG", iniPuffer},
                   {"Daten", "Path", iniPuffer},
                   {"CHM", "Path", iniPufferHilfe},
                   {"Datenbank", "Passwort", iniPuffer},
                   {"Archiv", "Server", iniPufferHilfe}};
  // Checks in table order and stops at the first message, so a file with several overlong values
  // reports only the first.
  for (const auto& e : eintraege)
    if (std::string m =
            iniZuLang(e.abschnitt, e.schluessel, iniLesenGanz(e.abschnitt, e.schluessel, "", datei_), e.puffer, datei_);
        !m.empty())
      return m;
  return {};
}

bool Installationsdatei::schreibeArchivServer(const std::string& verbindung) const {
  return iniSchreiben("Archiv", "Server", verbindung, datei_);
}

}  // namespace varnelo::platform
