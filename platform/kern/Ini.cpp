#include "Ini.h"

// Values stay UTF-8 bytes; no character conversion is needed.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "Dateioeffnung.h"
#include "Pfade.h"
#include "Zahlen.h"

namespace varnelo::platform {
namespace {

// Cuts to at most maxZeichen characters without splitting a UTF-8 sequence.
std::string kuerzen(std::string text, int puffer) {
  if (puffer <= 0) return {};
  std::size_t maxZeichen = static_cast<std::size_t>(puffer - 1);
  std::size_t zeichen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (zeichen == maxZeichen) return text.substr(0, i);
    ++zeichen;
  }
  return text;
}

bool laden(CSimpleIniA& ini, const std::string& pfad) {
  ini.SetUnicode(true);
  // Kept as loaded, so that a key given twice reads as its first occurrence, as the Windows
  // profile functions read it (SimpleIni would otherwise keep the last one).
  ini.SetMultiKey(true);
  // Only a regular file is read: a FIFO in its place would wait for a writer without end.
  const int datei = oeffneGewoehnlicheDatei(pfad, O_RDONLY);
  if (datei < 0) return false;
  std::FILE* strom = ::fdopen(datei, "rb");
  if (!strom) {
    ::close(datei);
    return false;
  }
  const bool ok = ini.LoadFile(strom) >= 0;
  std::fclose(strom);
  return ok;
}

}  // namespace

std::string iniDateiPfad(const std::string& datei) { return istAbsolut(datei) ? datei : programmOrdner() + datei; }

std::string iniLesen(const std::string& abschnitt, const std::string& schluessel, const std::string& vorgabe,
                     int puffer, const std::string& datei) {
  CSimpleIniA ini;
  const char* wert = nullptr;
  if (laden(ini, findeOhneGrossKlein(iniDateiPfad(datei))))
    wert = ini.GetValue(abschnitt.c_str(), schluessel.c_str(), nullptr);
  return kuerzen(wert ? std::string(wert) : vorgabe, puffer);
}

std::string iniLesenGanz(const std::string& abschnitt, const std::string& schluessel, const std::string& vorgabe,
                         const std::string& datei) {
  CSimpleIniA ini;
  const char* wert = nullptr;
  if (laden(ini, findeOhneGrossKlein(iniDateiPfad(datei))))
    wert = ini.GetValue(abschnitt.c_str(), schluessel.c_str(), nullptr);
  return wert ? std::string(wert) : vorgabe;
}

std::string iniZuLang(const std::string& abschnitt, const std::string& schluessel, const std::string& wert, int puffer,
                      const std::string& datei) {
  if (kuerzen(wert, puffer).size() == wert.size()) return {};
  std::size_t zeichen = 0;
  for (char c : wert)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++zeichen;
  return "Der Eintrag [" + abschnitt + "] " + schluessel + " in der Datei \"" + iniDateiPfad(datei) + "\" ist " +
         std::to_string(zeichen) + " Zeichen lang; gelesen werden höchstens " + std::to_string(puffer - 1) +
         ". Gekürzt nennte er einen anderen Ort, Server oder ein anderes Passwort, darum wird er nicht "
         "verwendet.\nBitte kürzen Sie ihn (oder lassen Sie ihn von Ihrer Systembetreuung kürzen).";
}

long iniLesenZahl(const std::string& abschnitt, const std::string& schluessel, long vorgabe, const std::string& datei) {
  CSimpleIniA ini;
  if (!laden(ini, findeOhneGrossKlein(iniDateiPfad(datei)))) return vorgabe;
  const char* wert = ini.GetValue(abschnitt.c_str(), schluessel.c_str(), nullptr);
  return wert ? leseGanzzahl(wert) : vorgabe;
}

std::vector<std::pair<std::string, std::string>> iniAbschnittLesen(const std::string& abschnitt, int puffer,
                                                                   const std::string& datei) {
  std::vector<std::pair<std::string, std::string>> werte;
  CSimpleIniA ini;
  if (!laden(ini, findeOhneGrossKlein(iniDateiPfad(datei)))) return werte;
  CSimpleIniA::TNamesDepend schluessel;
  ini.GetAllKeys(abschnitt.c_str(), schluessel);
  schluessel.sort(CSimpleIniA::Entry::LoadOrder());
  for (const auto& eintrag : schluessel) {
    // GetAllKeys names a key given twice once; GetValue reads its first occurrence.
    const char* wert = ini.GetValue(abschnitt.c_str(), eintrag.pItem, nullptr);
    werte.emplace_back(eintrag.pItem, kuerzen(wert ? std::string(wert) : std::string(), puffer));
  }
  return werte;
}

bool iniSchreiben(const std::string& abschnitt, const std::string& schluessel, const std::string& wert,
                  const std::string& datei) {
  return iniSchreiben(abschnitt, {{schluessel, wert}}, datei);
}

bool iniSchreiben(const std::string& abschnitt, const std::vector<std::pair<std::string, std::string>>& werte,
                  const std::string& datei) {
  const std::string pfad = findeOhneGrossKlein(iniDateiPfad(datei));
  CSimpleIniA ini;
  struct stat alt {};
  const bool vorhanden = ::stat(pfad.c_str(), &alt) == 0;
  // A missing file starts empty; one that exists but cannot be read must not be replaced by a
  // file that holds nothing but this key.
  if (!laden(ini, pfad) && vorhanden) return false;
  for (const auto& [schluessel, wert] : werte)
    if (ini.SetValue(abschnitt.c_str(), schluessel.c_str(), wert.c_str(), nullptr, true) < 0) return false;
  // Write beside the file and rename, so that a failed write never leaves half a file.
  const std::string neu = pfad + ".neu" + std::to_string(::getpid());
  if (ini.SaveFile(neu.c_str(), false) < 0) {
    std::remove(neu.c_str());
    return false;
  }
  // The new file takes the old one's permissions: a settings file that the users of a
  // workstation share stays writable for all of them.
  if (vorhanden) ::chmod(neu.c_str(), alt.st_mode & 07777);
  std::error_code fehler;
  std::filesystem::rename(neu, pfad, fehler);
  if (fehler) std::remove(neu.c_str());
  return !fehler;
}

}  // namespace varnelo::platform
