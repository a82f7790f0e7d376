#include "platform/bild/Bilddatei.h"

#include "platform/nachladen/Nachladen.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace varnelo::platform {
namespace {

// The format is told by the file's first bytes, and only raster formats are accepted: the
// library would otherwise read names like "label:" or "|cmd" and hand PostScript or SVG to
// outside programs.
constexpr int kopfGroesse = 128;  // enough for every signature below

const char* formatAusKopf(const std::vector<unsigned char>& d) {
  auto beginnt = [&](std::initializer_list<unsigned char> kopf) {
    return d.size() >= kopf.size() && std::equal(kopf.begin(), kopf.end(), d.begin());
  };
  if (beginnt({'B', 'M'})) return "BMP";
  if (beginnt({0xFF, 0xD8, 0xFF})) return "JPEG";
  if (beginnt({'I', 'I', 42, 0}) || beginnt({'M', 'M', 0, 42})) return "TIFF";
  if (beginnt({0x89, 'P', 'N', 'G'})) return "PNG";
  if (beginnt({'G', 'I', 'F', '8'})) return "GIF";
  // PCX: manufacturer 10, a known version, run-length encoding.
  if (d.size() >= 128 && d[0] == 0x0A && (d[1] <= 5 && d[1] != 1) && d[2] == 1) return "PCX";
  return nullptr;
}

}  // namespace

QImage leseBilddatei(const std::string& pfad) {
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(pfad, fehler)) return {};
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> datei(std::fopen(pfad.c_str(), "rb"), &std::fclose);
  if (!datei) return {};
  // The header first: a file that is no picture is never read further, and the decoder (a
  // library of its own, loaded with the first picture) is not even loaded for it.
  std::vector<unsigned char> kopf(kopfGroesse);
  kopf.resize(std::fread(kopf.data(), 1, kopf.size(), datei.get()));
  const char* format = formatAusKopf(kopf);
  if (!format || std::fseek(datei.get(), 0, SEEK_SET) != 0) return {};
  using Dekodierer = bool (*)(std::FILE*, const char*, QImage*);
  static const auto dekodieren =
      reinterpret_cast<Dekodierer>(nachgeladen(bilddecoderBibliothek, "varnelo_bild_dekodieren"));
  QImage bild;
  if (!dekodieren || !dekodieren(datei.get(), format, &bild)) return {};
  return bild;
}

}  // namespace varnelo::platform
