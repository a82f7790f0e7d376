/*
 * Unpacks a ZIP archive into a folder and logs the files and new folders it creates. Each entry
 * name first goes through sichererEintragsPfad, which yields a relative path or nothing; then
 * missing folders are made, the data copied and the time set. A rejected name or a target that
 * cannot be opened skips that entry, while an entry that cannot be read or fully written ends the
 * run. The result counts the files completed up to then.
 */
#include "Bildarchiv.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/kern/Deinstallationsprotokoll.h"
#include "platform/kern/Pfade.h"

namespace fs = std::filesystem;

namespace varnelo::setup {

namespace {

constexpr std::size_t blockGroesse = 8192;

// Creates the folders of relativ below basis one level at a time; each new level is logged.
void legeOrdnerAn(const std::string& basis, const std::string& relativ, platform::Deinstallationsprotokoll& protokoll) {
  // basis must end with a separator, as the first level is appended directly: "a/b" below "/ziel/"
  // makes "/ziel/a", then "/ziel/a/b".
  std::string pfad = basis;
  std::size_t ab = 0;
  while (ab < relativ.size()) {
    std::size_t ende = relativ.find('/', ab);
    if (ende == std::string::npos) ende = relativ.size();
    pfad += relativ.substr(ab, ende - ab);
    std::error_code fehler;
    // True only for a folder made just now. An existing one gives false and stays out of the log;
    // so does a failure, which shows up when the file is opened.
    if (fs::create_directory(pfad, fehler)) protokoll.ordner(pfad);
    pfad += '/';
    ab = ende + 1;
  }
}

// The modification time (libzip reads the entry's DOS date and time as local time); the last
// access stays.
void setzeZeit(const std::string& datei, std::time_t sekunden) {
  timespec zeiten[2] = {{0, UTIME_OMIT}, {sekunden, 0}};
  ::utimensat(AT_FDCWD, datei.c_str(), zeiten, 0);
}

// The entry's data into the open file; false when reading (the checksum included) or writing
// fails.
bool kopiereEintrag(zip_file_t* eintrag, std::FILE* aus) {
  std::vector<char> puffer(blockGroesse);
  for (;;) {
    const zip_int64_t gelesen = zip_fread(eintrag, puffer.data(), puffer.size());
    if (gelesen < 0) return false;
    if (gelesen == 0) return true;
    // A short write, for example on a full disk, counts as failure.
    if (std::fwrite(puffer.data(), 1, static_cast<std::size_t>(gelesen), aus) != static_cast<std::size_t>(gelesen))
      return false;
  }
}

}  // namespace

// Rebuilds the name part by part: "a/./b//c/" becomes "a/b/c/", while "a/../b" gives no path at
// all. Absolute names, drive prefixes such as "C:" and names with nothing left are refused too.
std::optional<std::string> sichererEintragsPfad(const std::string& name) {
  std::string text = platform::nativerOrdner(name);
  if (text.empty() || text[0] == '/') return std::nullopt;
  if (text.size() >= 2 && text[1] == ':') return std::nullopt;
  std::string ergebnis;
  std::size_t ab = 0;
  while (ab <= text.size()) {
    std::size_t ende = text.find('/', ab);
    if (ende == std::string::npos) ende = text.size();
    const std::string teil = text.substr(ab, ende - ab);
    if (teil == "..") return std::nullopt;
    if (!teil.empty() && teil != ".") ergebnis += (ergebnis.empty() ? "" : "/") + teil;
    ab = ende + 1;
  }
  if (ergebnis.empty()) return std::nullopt;
  // The final slash is put back because entpackeArchiv recognises folder entries by it.
  if (text.back() == '/') ergebnis += '/';
  return ergebnis;
}

int entpackeArchiv(const std::string& archivPfad, const std::string& zielOrdner, const std::string& passwort,
                   platform::Deinstallationsprotokoll& protokoll) {
  int fehlerNummer = 0;
  zip_t* archiv = zip_open(archivPfad.c_str(), ZIP_RDONLY, &fehlerNummer);
  // An archive that cannot be opened gives 0, the same result as one without files.
  if (!archiv) return 0;
  const std::string ziel = platform::mitTrenner(zielOrdner);
  int geschrieben = 0;
  const zip_int64_t anzahl = zip_get_num_entries(archiv, 0);
  for (zip_int64_t i = 0; i < anzahl; ++i) {
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(archiv, static_cast<zip_uint64_t>(i), 0, &info) != 0 || !(info.valid & ZIP_STAT_NAME)) break;
    const auto relativ = sichererEintragsPfad(info.name);
    if (!relativ) continue;
    if (relativ->back() == '/') {
      legeOrdnerAn(ziel, relativ->substr(0, relativ->size() - 1), protokoll);
      continue;
    }
    // An empty password is passed as null; an encrypted entry then fails to open and ends the
    // loop.
    zip_file_t* eintrag = zip_fopen_index_encrypted(archiv, static_cast<zip_uint64_t>(i), 0,
                                                    passwort.empty() ? nullptr : passwort.c_str());
    if (!eintrag) break;
    const std::string datei = ziel + *relativ;
    std::FILE* aus = std::fopen(datei.c_str(), "wb");
    // Folders are made only after a first failed open, so archives without folder entries work
    // too. For "docs/a.txt" the folder "docs" is created and the open tried once more.
    if (!aus && relativ->find('/') != std::string::npos) {
      const std::string ordner = platform::ordnerTeil(*relativ);
      legeOrdnerAn(ziel, ordner.substr(0, ordner.size() - 1), protokoll);
      aus = std::fopen(datei.c_str(), "wb");
    }
    if (!aus) {
      zip_fclose(eintrag);
      continue;
    }
    // Logged before the copy, so a file that is left half written is in the log although it is not
    // counted.
    protokoll.datei(datei);
    bool gut = kopiereEintrag(eintrag, aus);
    // fclose comes first in the expression so that it runs even after a failed copy; it also
    // reports errors from writing the last buffered bytes.
    gut = (std::fclose(aus) == 0) && gut;
    zip_fclose(eintrag);
    if (!gut) break;
    // Set after closing, since the final flush would change the modification time again.
    if (info.valid & ZIP_STAT_MTIME) setzeZeit(datei, info.mtime);
    ++geschrieben;
  }
  // Closes the archive without writing anything back.
  zip_discard(archiv);
  return geschrieben;
}

}  // namespace varnelo::setup
