#include "editor/liste/Textvorrat.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <algorithm>
#include <cerrno>
#include <new>

namespace varnelo::editor {
namespace {
constexpr std::size_t imSpeicherHoechstens = 4 << 20;  // bytes of texts kept in memory
constexpr std::size_t schreibpuffer = 1 << 20;
constexpr std::size_t fenstergroesse = 256 << 10;
constexpr qint64 jeBlock = 64;

// An unnamed file in the temporary folder, readable by this process alone.
int temporaereDatei() {
  const QByteArray ordner = QDir::tempPath().toLocal8Bit();
  int d = ::open(ordner.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (d >= 0) return d;
  QByteArray muster = ordner + "/varnelo-texte-XXXXXX";
  d = ::mkostemp(muster.data(), O_CLOEXEC);
  if (d >= 0) ::unlink(muster.constData());
  return d;
}

bool schreibeGanz(int d, const char* daten, std::size_t n) {
  while (n > 0) {
    const ssize_t k = ::write(d, daten, n);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;
    daten += k;
    n -= static_cast<std::size_t>(k);
  }
  return true;
}
}  // namespace

Textvorrat::~Textvorrat() { leeren(); }

void Textvorrat::leeren() {
  if (datei_ >= 0) ::close(datei_);
  datei_ = -1;
  daten_.clear();
  daten_.shrink_to_fit();
  laengen_.clear();
  bloecke_.clear();
  fenster_.clear();
  ausgelagert_ = ende_ = fensterAb_ = 0;
  anzahl_ = 0;
}

void Textvorrat::auslagern() {
  datei_ = temporaereDatei();
  if (datei_ < 0) throw std::bad_alloc();
  schreibeAus();
}

void Textvorrat::schreibeAus() {
  if (!schreibeGanz(datei_, daten_.data(), daten_.size())) throw std::bad_alloc();
  ausgelagert_ += daten_.size();
  daten_.clear();
}

void Textvorrat::dazu(std::string_view utf8) {
  if (anzahl_ % jeBlock == 0) bloecke_.emplace_back(ende_, laengen_.size());
  auto laenge = static_cast<quint64>(utf8.size());
  do {
    laengen_.push_back(static_cast<unsigned char>((laenge & 0x7f) | (laenge >= 0x80 ? 0x80 : 0)));
    laenge >>= 7;
  } while (laenge > 0);
  daten_.append(utf8);
  ende_ += static_cast<quint64>(utf8.size());
  ++anzahl_;
  if (datei_ < 0 && daten_.size() > imSpeicherHoechstens) auslagern();
  else if (datei_ >= 0 && daten_.size() > schreibpuffer) schreibeAus();
}

QString Textvorrat::text(qint64 i) {
  if (i < 0 || i >= anzahl_) return {};
  const auto& [ab, stelle] = bloecke_[static_cast<std::size_t>(i / jeBlock)];
  quint64 anfang = ab, laenge = 0;
  std::size_t p = stelle;
  for (qint64 k = i - i % jeBlock;; ++k) {
    laenge = 0;
    for (int schieben = 0;; schieben += 7) {
      const unsigned char b = laengen_[p++];
      laenge |= static_cast<quint64>(b & 0x7f) << schieben;
      if (!(b & 0x80)) break;
    }
    if (k == i) break;
    anfang += laenge;
  }
  if (datei_ < 0) return QString::fromUtf8(daten_.data() + anfang, static_cast<qsizetype>(laenge));
  if (!daten_.empty()) schreibeAus();
  // The texts of a sheet are mostly named in the order they are stored: one read of the file
  // serves many of them.
  if (anfang < fensterAb_ || anfang + laenge > fensterAb_ + fenster_.size()) {
    fenster_.resize(std::max<std::size_t>(fenstergroesse, static_cast<std::size_t>(laenge)));
    std::size_t gelesen = 0;
    while (gelesen < fenster_.size()) {
      const ssize_t n =
          ::pread(datei_, fenster_.data() + gelesen, fenster_.size() - gelesen, static_cast<off_t>(anfang + gelesen));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw std::bad_alloc();
      if (n == 0) break;
      gelesen += static_cast<std::size_t>(n);
    }
    fenster_.resize(gelesen);
    fensterAb_ = anfang;
    if (anfang + laenge > fensterAb_ + fenster_.size()) throw std::bad_alloc();
  }
  return QString::fromUtf8(fenster_.data() + (anfang - fensterAb_), static_cast<qsizetype>(laenge));
}

}  // namespace varnelo::editor
