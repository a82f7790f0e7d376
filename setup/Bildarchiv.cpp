/*
 * Unpacks a ZIP archive into a target folder and enters the folders it creates and the files it
 * opens in the uninstall log. entpackeArchiv walks the entries in archive order, turns each name
 * into a relative path through sichererEintragsPfad, then creates a folder or copies the data in
 * blocks, closes the file and sets its time. An entry with a refused name or a file that cannot be
 * created is skipped, while a read, write or checksum error ends the run.
 */
#include "Bildarchiv.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <minizip/unzip.h>
#include <sys/stat.h>
#include <system_error>
#include <vector>

#include "platform/Pfade.h"
#include "setup/Deinstallationsprotokoll.h"

namespace fs = std::filesystem;

namespace varnelo::setup {

namespace {

constexpr std::size_t blockGroesse = 8192;

// Creates the folders of relativ below basis one level at a time; each new level is logged.
void legeOrdnerAn(const std::string& basis, const std::string& relativ, Deinstallationsprotokoll& protokoll) {
  // basis must end in a separator, because the first part is appended to it directly.
  std::string pfad = basis;
  std::size_t ab = 0;
  while (ab < relativ.size()) {
    std::size_t ende = relativ.find('/', ab);
    if (ende == std::string::npos) ende = relativ.size();
    pfad += relativ.substr(ab, ende - ab);
    std::error_code fehler;
    // create_directory returns false for a folder that already exists, so only folders made here
    // are logged. An error is passed over and shows later, when a file in that folder cannot be
    // opened.
    if (fs::create_directory(pfad, fehler)) protokoll.ordner(pfad);
    pfad += '/';
    ab = ende + 1;
  }
}

// DOS date in the high word, time in the low word; seconds in steps of two.
void setzeZeit(const std::string& datei, unsigned long dosZeit) {
  const unsigned datum = (dosZeit >> 16) & 0xFFFF;
  const unsigned zeit = dosZeit & 0xFFFF;
  std::tm t{};
  // The year counts from 1980 and tm_year from 1900, hence 80; the month drops by one because
  // tm_mon starts at 0. A date word of 0x5A21 gives 45, 1 and 1, which is 1 January 2025.
  t.tm_year = static_cast<int>((datum >> 9) + 80);
  t.tm_mon = static_cast<int>(((datum >> 5) & 15) - 1);
  t.tm_mday = static_cast<int>(datum & 31);
  t.tm_hour = static_cast<int>(zeit >> 11);
  t.tm_min = static_cast<int>((zeit >> 5) & 63);
  t.tm_sec = static_cast<int>((zeit & 31) * 2);
  t.tm_isdst = -1;
  const std::time_t sekunden = std::mktime(&t);
  if (sekunden == static_cast<std::time_t>(-1)) return;
  timespec zeiten[2] = {{0, UTIME_OMIT}, {sekunden, 0}};  // the last access stays
  ::utimensat(AT_FDCWD, datei.c_str(), zeiten, 0);
}

// The entry's data into the open file; false when reading or writing fails.
bool kopiereEintrag(unzFile archiv, std::FILE* aus) {
  std::vector<char> puffer(blockGroesse);
  for (;;) {
    const int gelesen = unzReadCurrentFile(archiv, puffer.data(), static_cast<unsigned>(puffer.size()));
    if (gelesen < 0) return false;
    if (gelesen == 0) return true;
    if (std::fwrite(puffer.data(), 1, static_cast<std::size_t>(gelesen), aus) != static_cast<std::size_t>(gelesen))
      return false;
  }
}

}  // namespace

std::optional<std::string> sichererEintragsPfad(const std::string& name) {
  std::string text = nativerOrdner(name);
  if (text.empty() || text[0] == '/') return std::nullopt;
  if (text.size() >= 2 && text[1] == ':') return std::nullopt;
  std::string ergebnis;
  std::size_t ab = 0;
  // Rebuilds the path part by part, dropping empty parts and "." and refusing the whole name at
  // "..". A text of "a/./b//" becomes "a/b", and the slash is put back below.
  while (ab <= text.size()) {
    std::size_t ende = text.find('/', ab);
    if (ende == std::string::npos) ende = text.size();
    const std::string teil = text.substr(ab, ende - ab);
    if (teil == "..") return std::nullopt;
    if (!teil.empty() && teil != ".") ergebnis += (ergebnis.empty() ? "" : "/") + teil;
    ab = ende + 1;
  }
  if (ergebnis.empty()) return std::nullopt;
  // The closing slash must survive, since entpackeArchiv tells a folder entry from a file by it.
  if (text.back() == '/') ergebnis += '/';
  return ergebnis;
}

int entpackeArchiv(const std::string& archivPfad, const std::string& zielOrdner, const std::string& passwort,
                   Deinstallationsprotokoll& protokoll) {
  unzFile archiv = unzOpen64(archivPfad.c_str());
  if (!archiv) return 0;
  const std::string ziel = mitTrenner(zielOrdner);
  int geschrieben = 0;
  for (int stand = unzGoToFirstFile(archiv); stand == UNZ_OK; stand = unzGoToNextFile(archiv)) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(archiv, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) break;
    // The first call yields just the length of the name; the second fills the buffer, which has
    // one byte more for the terminator.
    std::vector<char> name(info.size_filename + 1, '\0');
    if (unzGetCurrentFileInfo64(archiv, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr, 0) !=
        UNZ_OK)
      break;
    const auto relativ = sichererEintragsPfad(std::string(name.data(), info.size_filename));
    if (!relativ) continue;
    if (relativ->back() == '/') {
      legeOrdnerAn(ziel, relativ->substr(0, relativ->size() - 1), protokoll);
      continue;
    }
    if (unzOpenCurrentFilePassword(archiv, passwort.empty() ? nullptr : passwort.c_str()) != UNZ_OK) break;
    const std::string datei = ziel + *relativ;
    std::FILE* aus = std::fopen(datei.c_str(), "wb");
    // An archive may list a file without an entry for its folder, so the folders are created when
    // the first open fails and the open is tried once more.
    if (!aus && relativ->find('/') != std::string::npos) {
      legeOrdnerAn(ziel, ordnerTeil(*relativ).substr(0, ordnerTeil(*relativ).size() - 1), protokoll);
      aus = std::fopen(datei.c_str(), "wb");
    }
    if (!aus) {
      unzCloseCurrentFile(archiv);
      continue;
    }
    // Logged before the copy, so that a file left incomplete by an error is in the log as well.
    protokoll.datei(datei);
    bool gut = kopiereEintrag(archiv, aus);
    // The close stands left of && so that it runs even when the copy has failed; the same holds
    // for the entry below.
    gut = (std::fclose(aus) == 0) && gut;
    // A wrong password shows at the latest in the checksum of the entry.
    gut = (unzCloseCurrentFile(archiv) == UNZ_OK) && gut;
    if (!gut) break;
    // Set after the close, because data flushed by fclose would renew the change time.
    setzeZeit(datei, info.dosDate);
    ++geschrieben;
  }
  unzClose(archiv);
  return geschrieben;
}

}  // namespace varnelo::setup
