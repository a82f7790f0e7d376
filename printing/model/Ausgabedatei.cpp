#include "printing/model/Ausgabedatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <cstring>
#include <filesystem>

#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"

namespace varnelo::printing {

namespace tn = platform::textnummer;

namespace {

namespace fs = std::filesystem;

constexpr int linksFuehrenImKreis = 40;  // as the kernel gives up on a chain of links

// The name with every symbolic link of its last part followed; a dangling link gives the
// file it would create. Nullopt for a chain of links that does not end.
std::optional<fs::path> folgeLinks(const std::string& datei) {
  std::error_code fehler;
  fs::path p = fs::absolute(datei, fehler);
  if (fehler) return std::nullopt;
  for (int i = 0; i < linksFuehrenImKreis; ++i) {
    if (fs::symlink_status(p, fehler).type() != fs::file_type::symlink) return p;
    const fs::path ziel = fs::read_symlink(p, fehler);
    if (fehler) return std::nullopt;
    p = ziel.is_absolute() ? ziel : p.parent_path() / ziel;
  }
  return std::nullopt;
}

// The folder itself with every link resolved, for comparing places.
fs::path wirklicherOrt(const fs::path& p) {
  std::error_code fehler;
  fs::path ort = fs::weakly_canonical(p, fehler);
  return fehler ? p.lexically_normal() : ort;
}

bool liegtIn(const fs::path& datei, const std::string& ordner) {
  if (ordner.empty()) return false;
  const fs::path innen = wirklicherOrt(datei.parent_path());
  const fs::path aussen = wirklicherOrt(ordner);
  auto a = aussen.begin();
  auto i = innen.begin();
  for (; a != aussen.end(); ++a, ++i) {
    if (a->empty()) continue;  // the trailing separator of a folder name
    if (i == innen.end() || *i != *a) return false;
  }
  return true;
}

bool istPdf(const std::string& datei) {
  const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  char kopf[5] = {};
  const bool pdf = ::read(fd, kopf, sizeof kopf) == static_cast<ssize_t>(sizeof kopf) &&
                   std::memcmp(kopf, "%PDF-", sizeof kopf) == 0;
  ::close(fd);
  return pdf;
}

}  // namespace

std::optional<QString> pruefeAusgabe(const std::string& datei, const std::vector<std::string>& gelesen,
                                     const std::vector<std::string>& geschuetzt, Ausgabeziel& ziel) {
  const QString name = QString::fromStdString(datei);
  const std::optional<fs::path> wirklich = folgeLinks(datei);
  if (!wirklich) return platform::zeichenkette(tn::KeineGewoehnlicheDatei, name);
  ziel = {};
  ziel.pfad = wirklich->string();
  struct stat st {};
  if (::stat(ziel.pfad.c_str(), &st) != 0) return std::nullopt;  // a new file
  if (!S_ISREG(st.st_mode)) return platform::zeichenkette(tn::KeineGewoehnlicheDatei, name);
  ziel.vorhanden = true;
  ziel.modus = st.st_mode & 07777;
  for (const std::string& eingabe : gelesen) {
    struct stat e {};
    if (!eingabe.empty() && ::stat(eingabe.c_str(), &e) == 0 && e.st_dev == st.st_dev && e.st_ino == st.st_ino)
      return platform::zeichenkette(tn::PdfWirdGelesen, name);
  }
  for (const std::string& ordner : geschuetzt)
    if (liegtIn(*wirklich, ordner) && !istPdf(ziel.pfad)) return platform::zeichenkette(tn::KeinePdfImOrdner, name);
  return std::nullopt;
}

std::string legeZwischendateiAn(const Ausgabeziel& ziel) {
  static constexpr char zeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int versuch = 0; versuch < 100; ++versuch) {
    std::string name = ziel.pfad + ".";
    for (int i = 0; i < 6; ++i) name += zeichen[QRandomGenerator::global()->bounded(int(sizeof zeichen - 1))];
    // The umask applies to a new file; an existing target hands on its own mode.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ziel.vorhanden ? 0600 : 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return {};
    }
    const bool gut = !ziel.vorhanden || ::fchmod(fd, static_cast<mode_t>(ziel.modus)) == 0;
    ::close(fd);
    if (gut) return name;
    ::unlink(name.c_str());
    return {};
  }
  return {};
}

bool ersetzeZiel(const std::string& zwischen, const Ausgabeziel& ziel) {
  return ::rename(zwischen.c_str(), ziel.pfad.c_str()) == 0;
}

}  // namespace varnelo::printing
