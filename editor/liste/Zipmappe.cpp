#include "editor/liste/Zipmappe.h"

namespace varnelo::editor {
namespace {
constexpr zip_uint64_t groessterTeil = 512u * 1024u * 1024u;
// Office XML packs some ten to fifty times; a large part packed far tighter than that is a
// zip bomb, whose few hundred kilobytes would take gigabytes to unpack and read.
constexpr zip_uint64_t grosserTeil = 64u * 1024u * 1024u;
constexpr zip_uint64_t groessteVerdichtung = 200;
}

Zipmappe::Zipmappe(const std::string& datei) {
  int fehler = 0;
  zip_ = zip_open(datei.c_str(), ZIP_RDONLY, &fehler);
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
  if (info.size > grosserTeil && (!(info.valid & ZIP_STAT_COMP_SIZE) || info.size / groessteVerdichtung > info.comp_size))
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
