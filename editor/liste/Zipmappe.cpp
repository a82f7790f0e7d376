#include "editor/liste/Zipmappe.h"

#include "editor/liste/Listengrenzen.h"

namespace varnelo::editor {
namespace {
constexpr zip_uint64_t groessterTeil = Listengrenzen::groessterTeil;
constexpr zip_uint64_t grosserTeil = Listengrenzen::grosserTeil;
constexpr zip_uint64_t groessteVerdichtung = Listengrenzen::groessteVerdichtung;
}  // namespace

Zipmappe::Zipmappe(const std::string& datei) {
  int fehler = 0;
  zip_ = zip_open(datei.c_str(), ZIP_RDONLY, &fehler);
}

Zipmappe::Zipmappe(QByteArray inhalt) : inhalt_(std::move(inhalt)) {
  zip_error_t fehler;
  zip_error_init(&fehler);
  zip_source_t* quelle =
      zip_source_buffer_create(inhalt_.constData(), static_cast<zip_uint64_t>(inhalt_.size()), 0, &fehler);
  if (quelle) {
    zip_ = zip_open_from_source(quelle, ZIP_RDONLY, &fehler);
    if (!zip_) zip_source_free(quelle);
  }
  zip_error_fini(&fehler);
}

Zipmappe::~Zipmappe() {
  if (zip_) zip_discard(zip_);
}

bool Zipmappe::hat(const char* name) const { return zip_ && zip_name_locate(zip_, name, 0) >= 0; }

std::optional<QByteArray> Zipmappe::teil(const char* name) const {
  if (!zip_) return std::nullopt;
  zip_stat_t info;
  zip_stat_init(&info);
  if (zip_stat(zip_, name, 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE) || info.size > groessterTeil)
    return std::nullopt;
  if (info.size > grosserTeil &&
      (!(info.valid & ZIP_STAT_COMP_SIZE) || info.size / groessteVerdichtung > info.comp_size))
    return std::nullopt;
  zip_file_t* datei = zip_fopen(zip_, name, 0);
  if (!datei) return std::nullopt;
  QByteArray inhalt(static_cast<qsizetype>(info.size), Qt::Uninitialized);
  zip_uint64_t gelesen = 0;
  bool ok = true;
  while (gelesen < info.size) {
    const zip_int64_t n = zip_fread(datei, inhalt.data() + gelesen, info.size - gelesen);
    if (n <= 0) {
      ok = false;
      break;
    }
    gelesen += static_cast<zip_uint64_t>(n);
  }
  // The checksum is compared once the whole part is read; a damaged part fails here.
  char rest;
  if (ok && zip_fread(datei, &rest, 1) != 0) ok = false;
  if (zip_fclose(datei) != 0) ok = false;
  if (!ok) return std::nullopt;
  return inhalt;
}

}  // namespace varnelo::editor
