#include "Pfade.h"

#include "platform/kern/Textvergleich.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace varnelo::platform {
namespace {

std::string& gesetzterProgrammOrdner() {
  static std::string ordner;
  return ordner;
}

}  // namespace

std::string ausfuehrbarerDateiname(std::string_view windowsName) {
  constexpr std::string_view endung = ".exe";
  if (windowsName.size() > endung.size() &&
      gleichOhneGrossKlein(windowsName.substr(windowsName.size() - endung.size()), endung))
    windowsName.remove_suffix(endung.size());
  return std::string(windowsName);
}

std::string programmOrdner() {
  if (!gesetzterProgrammOrdner().empty()) return gesetzterProgrammOrdner();
  std::error_code fehler;
  fs::path exe = fs::read_symlink("/proc/self/exe", fehler);
  if (fehler) return "./";
  return mitTrenner(exe.parent_path().string());
}

void setzeProgrammOrdner(std::string ordner) { gesetzterProgrammOrdner() = mitTrenner(std::move(ordner)); }

bool istTrenner(char c) { return c == '/' || c == '\\'; }

std::string ordnerTeil(std::string_view pfad) {
  auto i = pfad.find_last_of("/\\");
  return i == std::string_view::npos ? std::string() : std::string(pfad.substr(0, i + 1));
}

std::string dateiTeil(std::string_view pfad) {
  auto i = pfad.find_last_of("/\\");
  return std::string(i == std::string_view::npos ? pfad : pfad.substr(i + 1));
}

std::string mitTrenner(std::string ordner) {
  if (!ordner.empty() && !istTrenner(ordner.back())) ordner += '/';
  return ordner;
}

std::string nativerOrdner(std::string_view gespeichert) {
  std::string text(gespeichert);
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

bool istAbsolut(std::string_view pfad) { return !pfad.empty() && pfad[0] == '/'; }

std::string findeOhneGrossKlein(const std::string& pfad) {
  std::error_code fehler;
  if (pfad.empty() || fs::exists(pfad, fehler)) return pfad;
  fs::path eingabe(nativerOrdner(pfad));
  fs::path gefunden;
  for (const auto& teil : eingabe) {
    fs::path naechster = gefunden / teil;
    if (gefunden.empty()) naechster = teil;
    if (!fs::exists(naechster, fehler) && !teil.empty() && teil != "/") {
      fs::path basis = gefunden.empty() ? fs::path(".") : gefunden;
      bool treffer = false;
      for (const auto& eintrag : fs::directory_iterator(basis, fehler)) {
        if (gleichOhneGrossKlein(eintrag.path().filename().string(), teil.string())) {
          naechster = gefunden.empty() ? eintrag.path().filename() : gefunden / eintrag.path().filename();
          treffer = true;
          break;
        }
      }
      if (!treffer) return pfad;
    }
    gefunden = naechster;
  }
  std::string ergebnis = gefunden.string();
  // A trailing separator of the input names a folder; keep it.
  if (!pfad.empty() && istTrenner(pfad.back())) ergebnis = mitTrenner(ergebnis);
  return ergebnis;
}

bool dateiExistiert(const std::string& pfad) {
  std::error_code fehler;
  return fs::is_regular_file(pfad, fehler);
}

bool ordnerExistiert(const std::string& pfad) {
  std::error_code fehler;
  return fs::is_directory(pfad, fehler);
}

std::vector<std::filesystem::directory_entry> sortierteEintraege(const std::string& ordner) {
  std::vector<std::filesystem::directory_entry> liste;
  std::error_code fehler;
  for (const auto& eintrag : std::filesystem::directory_iterator(ordner, fehler)) liste.push_back(eintrag);
  std::sort(liste.begin(), liste.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  return liste;
}

}  // namespace varnelo::platform
