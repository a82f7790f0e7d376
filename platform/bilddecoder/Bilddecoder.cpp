// The picture decoder: GraphicsMagick with its many format libraries, in a library of its own
// that the program loads with its first picture (Bilddatei.cpp), so that runs without pictures
// never load it.
#include <Magick++.h>

#include <QImage>
#include <QSysInfo>
#include <cstdio>
#include <mutex>
#include <utility>

// Decodes the picture of the given format from the open file into `aus`; false when it is
// broken or too large.
extern "C" bool varnelo_bild_dekodieren(std::FILE* datei, const char* format, QImage* aus) {
  static std::once_flag bereit;
  std::call_once(bereit, [] {
    Magick::InitializeMagick(nullptr);
    // A header may promise any size; a picture beyond these never reaches the memory. A label
    // field needs nothing near it (64 million pixels are a photo of 9000 x 7000).
    MagickLib::SetMagickResourceLimit(MagickLib::PixelsResource, 64'000'000);
    MagickLib::SetMagickResourceLimit(MagickLib::WidthResource, 30'000);
    MagickLib::SetMagickResourceLimit(MagickLib::HeightResource, 30'000);
  });

  // The library reads from the open file as its decoder needs it, as far as the header's sizes
  // (held to the limits above) take it: never the whole file at once.
  MagickLib::ExceptionInfo ausnahme;
  MagickLib::GetExceptionInfo(&ausnahme);
  MagickLib::ImageInfo* info = MagickLib::CloneImageInfo(nullptr);
  std::snprintf(info->magick, sizeof info->magick, "%s", format);
  std::snprintf(info->filename, sizeof info->filename, "%s:", format);
  info->affirm = MagickTrue;
  info->file = datei;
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
    return false;
  }
  if (MagickLib::Image* weitere = gelesen->next) {  // should a reader still give more
    gelesen->next = nullptr;
    weitere->previous = nullptr;
    MagickLib::DestroyImageList(weitere);
  }
  Magick::Image bild(gelesen);  // owns it from here
  const auto breite = static_cast<int>(bild.columns());
  const auto hoehe = static_cast<int>(bild.rows());
  if (!bild.isValid() || breite <= 0 || hoehe <= 0) return false;

  // The rows go straight into the image's own 32-bit layout: no second copy of the picture.
  const bool alpha = bild.matte();
  QImage ergebnis(breite, hoehe, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (ergebnis.isNull()) return false;  // too large for memory
  const char* anordnung = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "BGRA" : "ARGB";
  try {
    for (int y = 0; y < hoehe; ++y)
      bild.write(0, y, static_cast<unsigned>(breite), 1, anordnung, Magick::CharPixel, ergebnis.scanLine(y));
  } catch (const Magick::Exception&) {
    return false;
  }
  bild = Magick::Image();  // the library's copy goes before the conversion below
  if (alpha) ergebnis.convertTo(QImage::Format_ARGB32_Premultiplied);
  *aus = std::move(ergebnis);
  return true;
}
