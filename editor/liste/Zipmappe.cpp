#include "editor/liste/Zipmappe.h"

#include <unistd.h>

#include <cstdio>

#include "editor/liste/Listengrenzen.h"

namespace varnelo::editor {
namespace {
constexpr zip_uint64_t groessterTeil = Listengrenzen::groessterTeil;
constexpr zip_uint64_t grosserTeil = Listengrenzen::grosserTeil;
constexpr zip_uint64_t groessteVerdichtung = Listengrenzen::groessteVerdichtung;
// The whole of a small part is read only up to this: the workbook and its styles.
constexpr qint64 kleinerTeil = qint64{64} * 1024 * 1024;
}  // namespace

Zipteil::Zipteil(zip_file_t* datei, quint64 groesse) : datei_(datei), groesse_(groesse) { open(QIODevice::ReadOnly); }

Zipteil::~Zipteil() { zip_fclose(datei_); }

qint64 Zipteil::readData(char* daten, qint64 hoechstens) {
  if (ende_ || fehler_ || hoechstens <= 0) return ende_ ? -1 : 0;
  const zip_int64_t n = zip_fread(datei_, daten, static_cast<zip_uint64_t>(hoechstens));
  if (n < 0) {
    fehler_ = true;
    return -1;
  }
  gelesen_ += static_cast<quint64>(n);
  if (gelesen_ > groesse_) {
    fehler_ = true;
    return -1;
  }
  if (n == 0) {
    // The checksum is compared once the whole part is read: a part cut short fails here.
    ende_ = true;
    if (gelesen_ != groesse_) fehler_ = true;
    return -1;
  }
  return n;
}

Zipmappe::Zipmappe(int deskriptor) {
  const int eigener = ::dup(deskriptor);
  if (eigener < 0) return;
  FILE* datei = ::fdopen(eigener, "rb");
  if (!datei) {
    ::close(eigener);
    return;
  }
  zip_error_t fehler;
  zip_error_init(&fehler);
  // The source closes the stream when it goes.
  zip_source_t* quelle = zip_source_filep_create(datei, 0, -1, &fehler);
  if (!quelle) {
    std::fclose(datei);
  } else {
    zip_ = zip_open_from_source(quelle, ZIP_RDONLY, &fehler);
    if (!zip_) zip_source_free(quelle);
  }
  zip_error_fini(&fehler);
}

Zipmappe::~Zipmappe() {
  if (zip_) zip_discard(zip_);
}

bool Zipmappe::hat(const char* name) const { return zip_ && zip_name_locate(zip_, name, 0) >= 0; }

std::unique_ptr<Zipteil> Zipmappe::strom(const char* name) const {
  if (!zip_) return nullptr;
  zip_stat_t info;
  zip_stat_init(&info);
  if (zip_stat(zip_, name, 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE) || info.size > groessterTeil) return nullptr;
  if (info.size > grosserTeil &&
      (!(info.valid & ZIP_STAT_COMP_SIZE) || info.size / groessteVerdichtung > info.comp_size))
    return nullptr;
  zip_file_t* datei = zip_fopen(zip_, name, 0);
  if (!datei) return nullptr;
  return std::make_unique<Zipteil>(datei, info.size);
}

std::optional<QByteArray> Zipmappe::teil(const char* name) const {
  std::unique_ptr<Zipteil> s = strom(name);
  if (!s || s->groesse() > static_cast<quint64>(kleinerTeil)) return std::nullopt;
  QByteArray inhalt = s->readAll();
  if (s->fehlerhaft() || static_cast<quint64>(inhalt.size()) != s->groesse()) return std::nullopt;
  return inhalt;
}

}  // namespace varnelo::editor
