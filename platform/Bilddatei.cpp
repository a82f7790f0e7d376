#include "platform/Bilddatei.h"

#include <Magick++.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

namespace varnelo {
namespace {

// The format is told by the file's first bytes, and only raster formats are accepted: the
// library would otherwise read names like "label:" or "|cmd" and hand PostScript or SVG to
// outside programs.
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
  static std::once_flag bereit;
  std::call_once(bereit, [] {
    Magick::InitializeMagick(nullptr);
    // A header may promise any size; a picture beyond these never reaches the memory. A label
    // field needs nothing near it (64 million pixels are a photo of 9000 x 7000).
    MagickLib::SetMagickResourceLimit(MagickLib::PixelsResource, 64'000'000);
    MagickLib::SetMagickResourceLimit(MagickLib::WidthResource, 30'000);
    MagickLib::SetMagickResourceLimit(MagickLib::HeightResource, 30'000);
  });

  std::error_code fehler;
  if (!std::filesystem::is_regular_file(pfad, fehler)) return {};
  std::ifstream datei(pfad, std::ios::binary);
  if (!datei) return {};
  const std::vector<unsigned char> daten((std::istreambuf_iterator<char>(datei)),
                                         std::istreambuf_iterator<char>());
  if (datei.bad()) return {};
  const char* format = formatAusKopf(daten);
  if (!format) return {};

  Magick::Image bild;
  try {
    bild.magick(format);
    bild.read(Magick::Blob(daten.data(), daten.size()));
  } catch (const Magick::Warning&) {
    // A picture with a minor fault (an unknown tag, say) is read all the same.
  } catch (const Magick::Exception&) {
    return {};
  }
  const auto breite = static_cast<int>(bild.columns());
  const auto hoehe = static_cast<int>(bild.rows());
  if (!bild.isValid() || breite <= 0 || hoehe <= 0) return {};

  QImage ergebnis(breite, hoehe, QImage::Format_RGBA8888);
  if (ergebnis.isNull()) return {};  // too large for memory
  try {
    for (int y = 0; y < hoehe; ++y)
      bild.write(0, y, static_cast<unsigned>(breite), 1, "RGBA", Magick::CharPixel, ergebnis.scanLine(y));
  } catch (const Magick::Exception&) {
    return {};
  }
  return ergebnis.convertToFormat(bild.matte() ? QImage::Format_ARGB32_Premultiplied
                                               : QImage::Format_RGB32);
}

}  // namespace varnelo
