#include "Deinstallationsprotokoll.h"

#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"

namespace varnelo {

namespace {

constexpr const char* abschnittOrdner = "Dir";
constexpr const char* abschnittDateien = "Datei";
constexpr const char* schluesselAnzahl = "Anzahl";
constexpr const char* abschnittZiel = "Path";
constexpr const char* schluesselZiel = "Execute";
constexpr const char* abschnittGruppe = "Gruppe";
constexpr const char* schluesselGruppe = "Name";

constexpr int kurzPuffer = 99;  // 98 characters
constexpr int pfadPuffer = 4096;

}  // namespace

Deinstallationsprotokoll::Deinstallationsprotokoll(std::string datei) : datei_(std::move(datei)) {}

void Deinstallationsprotokoll::eintrag(const char* abschnitt, int& zaehler, const std::string& pfad) {
  ++zaehler;
  const std::string nummer = std::to_string(zaehler);
  iniSchreiben(abschnitt, nummer, pfad, datei_);
  iniSchreiben(abschnitt, schluesselAnzahl, nummer, datei_);
}

void Deinstallationsprotokoll::ordner(std::string pfad) {
  while (pfad.size() > 1 && istTrenner(pfad.back())) pfad.pop_back();
  eintrag(abschnittOrdner, ordner_, pfad);
}

void Deinstallationsprotokoll::datei(const std::string& pfad) { eintrag(abschnittDateien, dateien_, pfad); }

void Deinstallationsprotokoll::schreibeZiel(const std::string& zielOrdner, const std::string& gruppe) {
  iniSchreiben(abschnittZiel, schluesselZiel, mitTrenner(zielOrdner), datei_);
  iniSchreiben(abschnittGruppe, schluesselGruppe, gruppe, datei_);
}

void Deinstallationsprotokoll::schreibeAktualisierung(const std::string& stempel) {
  iniSchreiben("Update", "Version", stempel, datei_);
}

namespace {

std::vector<std::string> eintraege(const char* abschnitt, const std::string& datei) {
  std::vector<std::string> pfade;
  const long anzahl = iniLesenZahl(abschnitt, schluesselAnzahl, 0, datei);
  for (long i = 1; i <= anzahl; ++i) pfade.push_back(iniLesen(abschnitt, std::to_string(i), "", pfadPuffer, datei));
  return pfade;
}

}  // namespace

Deinstallationsprotokollleser::Deinstallationsprotokollleser(std::string datei) : datei_(std::move(datei)) {}

std::string Deinstallationsprotokollleser::zielOrdner(const std::string& vorgabe) const {
  return iniLesen(abschnittZiel, schluesselZiel, vorgabe, kurzPuffer, datei_);
}

std::string Deinstallationsprotokollleser::gruppe(const std::string& vorgabe) const {
  return iniLesen(abschnittGruppe, schluesselGruppe, vorgabe, kurzPuffer, datei_);
}

long Deinstallationsprotokollleser::dateiAnzahl() const {
  return iniLesenZahl(abschnittDateien, schluesselAnzahl, 0, datei_);
}

std::vector<std::string> Deinstallationsprotokollleser::dateien() const { return eintraege(abschnittDateien, datei_); }

std::vector<std::string> Deinstallationsprotokollleser::ordner() const { return eintraege(abschnittOrdner, datei_); }

}  // namespace varnelo
