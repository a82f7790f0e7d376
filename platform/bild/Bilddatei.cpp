#include "platform/bild/Bilddatei.h"

#include <Magick++.h>

#include <QSysInfo>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace varnelo {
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
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> datei(std::fopen(pfad.c_str(), "rb"), &std::fclose);
  if (!datei) return {};
  // The header first: a file that is no picture is never read further.
  std::vector<unsigned char> kopf(kopfGroesse);
  kopf.resize(std::fread(kopf.data(), 1, kopf.size(), datei.get()));
  const char* format = formatAusKopf(kopf);
  if (!format || std::fseek(datei.get(), 0, SEEK_SET) != 0) return {};

  // The library reads from the open file as its decoder needs it, as far as the header's sizes
  // (held to the limits above) take it: never the whole file at once.
  MagickLib::ExceptionInfo ausnahme;
  MagickLib::GetExceptionInfo(&ausnahme);
  MagickLib::ImageInfo* info = MagickLib::CloneImageInfo(nullptr);
  std::snprintf(info->magick, sizeof info->magick, "%s", format);
  std::snprintf(info->filename, sizeof info->filename, "%s:", format);
  info->affirm = MagickTrue;
  info->file = datei.get();
  info->subimage = 0;  // the first picture of a file with several is the one shown
  info->subrange = 1;
  MagickLib::Image* gelesen = MagickLib::ReadImage(info, &ausnahme);
  info->file = nullptr;  // closed here, not by the library
  MagickLib::DestroyImageInfo(info);
  // A picture with a minor fault (an unknown tag, say) is read all the same.
  const bool kaputt = ausnahme.severity >= MagickLib::ErrorException;
  MagickLib::DestroyExceptionInfo(&ausnahme);
  if (kaputt || !gelesen) {
    if (gelesen) MagickLib::DestroyImageList(gelesen);
    return {};
  }
  if (MagickLib::Image* weitere = gelesen->next) {  // should a reader still give more
    gelesen->next = nullptr;
    weitere->previous = nullptr;
    MagickLib::DestroyImageList(weitere);
  }
  Magick::Image bild(gelesen);  // owns it from here
  const auto breite = static_cast<int>(bild.columns());
  const auto hoehe = static_cast<int>(bild.rows());
  if (!bild.isValid() || breite <= 0 || hoehe <= 0) return {};

  // The rows go straight into the image's own 32-bit layout: no second copy of the picture.
  const bool alpha = bild.matte();
  QImage ergebnis(breite, hoehe, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (ergebnis.isNull()) return {};  // too large for memory
  const char* anordnung = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "BGRA" : "ARGB";
  try {
    for (int y = 0; y < hoehe; ++y)
      bild.write(0, y, static_cast<unsigned>(breite), 1, anordnung, Magick::CharPixel, ergebnis.scanLine(y));
  } catch (const Magick::Exception&) {
    return {};
  }
  bild = Magick::Image();  // the library's copy goes before the conversion below
  if (alpha) ergebnis.convertTo(QImage::Format_ARGB32_Premultiplied);
  return ergebnis;
}

}  // namespace varnelo
