#include "Deinstallationsprotokoll.h"

#include <charconv>
#include <map>

#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"

namespace varnelo::platform {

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

// Entries 1 to Anzahl in number order. Only the numbered keys the file holds are walked, so
// that a damaged count costs nothing; a missing number reads as an empty entry, which the
// uninstaller passes over, and is left out.
std::vector<std::string> eintraege(const char* abschnitt, const std::string& datei) {
  const long anzahl = iniLesenZahl(abschnitt, schluesselAnzahl, 0, datei);
  std::map<long, std::string> nummeriert;
  for (auto& [schluessel, wert] : iniAbschnittLesen(abschnitt, pfadPuffer, datei)) {
    long nummer = 0;
    const auto [ende, fehler] = std::from_chars(schluessel.data(), schluessel.data() + schluessel.size(), nummer);
    const bool genau =
        fehler == std::errc() && ende == schluessel.data() + schluessel.size() && std::to_string(nummer) == schluessel;
    if (genau && nummer >= 1 && nummer <= anzahl) nummeriert.emplace(nummer, std::move(wert));
  }
  std::vector<std::string> pfade;
  for (auto& [nummer, pfad] : nummeriert)
    if (!pfad.empty()) pfade.push_back(std::move(pfad));
  return pfade;
}

}  // namespace

Deinstallationsprotokollleser::Deinstallationsprotokollleser(std::string datei) : datei_(std::move(datei)) {}

std::string Deinstallationsprotokollleser::zielOrdner(const std::string& vorgabe) const {
  // Never cut: a cut folder would be another one, whose files the uninstaller would remove.
  return iniLesenGanz(abschnittZiel, schluesselZiel, vorgabe, datei_);
}

std::string Deinstallationsprotokollleser::gruppe(const std::string& vorgabe) const {
  return iniLesen(abschnittGruppe, schluesselGruppe, vorgabe, kurzPuffer, datei_);
}

long Deinstallationsprotokollleser::dateiAnzahl() const {
  return iniLesenZahl(abschnittDateien, schluesselAnzahl, 0, datei_);
}

std::vector<std::string> Deinstallationsprotokollleser::dateien() const { return eintraege(abschnittDateien, datei_); }

std::vector<std::string> Deinstallationsprotokollleser::ordner() const { return eintraege(abschnittOrdner, datei_); }

}  // namespace varnelo::platform
