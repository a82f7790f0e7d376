// Picture files of label fields: each format read at its size and colours; what is no picture
// of those formats, or no file, reads as nothing.
#include <Magick++.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "platform/bild/Bilddatei.h"
#include "tests/support/Dateien.h"

namespace fs = std::filesystem;

namespace varnelo::test {
namespace {

// Writes picture files into a scratch directory and checks the QImage that platform::leseBilddatei
// makes of each one. The fixture creates the directory before each test and removes it afterwards;
// schreibe fills it through the Magick encoders, textdatei with raw bytes, and bmp16 builds a
// bitmap by hand. A null QImage is the expected answer for input that gives no picture, so the
// tests check for null before they look at size, format or pixels. Colours are compared through
// nahe, which leaves room for lossy formats.
class Bilddatei : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, because Magick++ has to be initialised before
  // schreibe builds its first Image.
  static void SetUpTestSuite() { Magick::InitializeMagick(nullptr); }
  void SetUp() override {
    // The process id keeps two runs at the same time apart. Tests within one process share the
    // name, so TearDown has to clear it for the next one.
    ordner_ = fs::temp_directory_path() / ("bilddatei-" + std::to_string(::getpid()));
    fs::create_directories(ordner_);
  }
  void TearDown() override { fs::remove_all(ordner_); }

  // 40 x 10, left half red, right half blue.
  std::string schreibe(const std::string& name, const char* format, int tiefe = 8) {
    Magick::Image bild(Magick::Geometry(40, 10), Magick::Color("red"));
    bild.fillColor(Magick::Color("blue"));
    // Both corners belong to the rectangle: x 20 to 39 and y 0 to 9 turn blue, columns 0 to 19
    // keep the red background.
    bild.draw(Magick::DrawableRectangle(20, 0, 39, 9));
    bild.depth(tiefe);
    // Names the encoder outright, so a file without an extension can still be written as PCX.
    bild.magick(format);
    const std::string pfad = (ordner_ / name).string();
    bild.write(pfad);
    return pfad;
  }
  std::string textdatei(const std::string& name, const std::string& inhalt) {
    const std::string pfad = (ordner_ / name).string();
    test::schreibeDatei(pfad, inhalt);
    return pfad;
  }

  fs::path ordner_;
};

// Each colour channel may be off by at most 23, since JPEG does not give back exact values: a red
// of 232 passes for 255, a red of 231 does not. Alpha is not compared.
bool nahe(QRgb ist, QRgb soll) {
  return std::abs(qRed(ist) - qRed(soll)) < 24 && std::abs(qGreen(ist) - qGreen(soll)) < 24 &&
         std::abs(qBlue(ist) - qBlue(soll)) < 24;
}

TEST_F(Bilddatei, JedesFormatMitGroesseUndFarben) {
  struct Fall {
    const char* name;
    const char* format;
    int tiefe;
  };
  // The last case has no extension, so its format can only be told from the content. TIFF comes
  // twice because 16 bits per channel have to be brought down to the same 8-bit result.
  for (Fall fall : {Fall{"bild.bmp", "BMP", 8}, Fall{"bild.jpg", "JPEG", 8}, Fall{"bild.tif", "TIFF", 8},
                    Fall{"bild16.tif", "TIFF", 16}, Fall{"bild.pcx", "PCX", 8}, Fall{"bild.png", "PNG", 8},
                    Fall{"bild.gif", "GIF", 8}, Fall{"ohne_endung", "PCX", 8}}) {
    const QImage bild = platform::leseBilddatei(schreibe(fall.name, fall.format, fall.tiefe));
    ASSERT_FALSE(bild.isNull()) << fall.name;
    EXPECT_EQ(bild.size(), QSize(40, 10)) << fall.name;
    EXPECT_EQ(bild.format(), QImage::Format_RGB32) << fall.name;
    // Both sample points lie well away from the colour edge at x = 20, where JPEG blends red and
    // blue.
    EXPECT_TRUE(nahe(bild.pixel(5, 5), qRgb(255, 0, 0))) << fall.name << std::hex << bild.pixel(5, 5);
    EXPECT_TRUE(nahe(bild.pixel(34, 5), qRgb(0, 0, 255))) << fall.name << std::hex << bild.pixel(34, 5);
  }
}

TEST_F(Bilddatei, DurchsichtigkeitBleibtErhalten) {
  Magick::Image bild(Magick::Geometry(8, 8), Magick::Color("transparent"));
  bild.magick("PNG");
  const std::string pfad = (ordner_ / "durchsichtig.png").string();
  bild.write(pfad);
  const QImage gelesen = platform::leseBilddatei(pfad);
  ASSERT_FALSE(gelesen.isNull());
  EXPECT_TRUE(gelesen.hasAlphaChannel());
  // A transparent pixel has to come back with alpha 0, not painted onto a background; opaque
  // pictures are expected as RGB32 instead.
  EXPECT_EQ(qAlpha(gelesen.pixel(3, 3)), 0);
}

TEST_F(Bilddatei, WasKeinBildIstGibtNichts) {
  // PostScript and SVG text under picture extensions: the content has to decide, not the name.
  const std::string ps = textdatei("logo.bmp", "%!PS-Adobe-3.0\n0 0 moveto showpage\n");
  const std::string svg = textdatei("logo.png", "<svg xmlns='http://www.w3.org/2000/svg'/>");
  const std::string leer = textdatei("leer.jpg", "");
  std::string kaputt = schreibe("kaputt.jpg", "JPEG");
  // Keeps the opening marker of a real JPEG but cuts off everything a decoder needs after it.
  fs::resize_file(kaputt, 8);
  // To the Magick libraries "label:" draws the text that follows and a leading "|" runs a command.
  // Both must count here as plain names of files that do not exist. The last entry is a directory.
  for (const std::string& pfad : {ps, svg, leer, kaputt, (ordner_ / "fehlt.bmp").string(), std::string("label:Hallo"),
                                  std::string("|true"), ordner_.string()}) {
    EXPECT_TRUE(platform::leseBilddatei(pfad).isNull()) << pfad;
  }
}

// A BMP of 16 bits per pixel (5-5-5), as older scanners and paint programs write it, read as a
// picture of true colours.
std::string bmp16(int breite, int hoehe, const std::function<uint16_t(int, int)>& pixel) {
  // BMP rows are padded to a multiple of four bytes: 3 pixels take 6 bytes and are stored as (6 +
  // 3) / 4 * 4 = 8.
  const int zeile = (breite * 2 + 3) / 4 * 4;
  // 14 bytes of file header and 40 of info header come before the pixels. Fields not set below
  // stay zero, among them the compression field, which means uncompressed.
  std::string d(54 + zeile * hoehe, '\0');
  // Writes the lowest byte first, as BMP wants it: 54 in four bytes becomes 36 00 00 00 in hex.
  auto setze = [&](int stelle, uint32_t wert, int bytes) {
    for (int b = 0; b < bytes; ++b) d[stelle + b] = static_cast<char>((wert >> (8 * b)) & 0xFF);
  };
  d[0] = 'B';
  d[1] = 'M';
  setze(2, static_cast<uint32_t>(d.size()), 4);
  setze(10, 54, 4);
  setze(14, 40, 4);
  setze(18, static_cast<uint32_t>(breite), 4);
  setze(22, static_cast<uint32_t>(hoehe), 4);
  setze(26, 1, 2);
  setze(28, 16, 2);
  // With 6 x 4 pixels a row takes 12 bytes, so y = 0 goes to 54 + 3 * 12 = 90, the last row in the
  // file.
  for (int y = 0; y < hoehe; ++y)  // rows bottom up
    for (int x = 0; x < breite; ++x) setze(54 + (hoehe - 1 - y) * zeile + 2 * x, pixel(x, y), 2);
  return d;
}

TEST_F(Bilddatei, SechzehnBitBmpWirdInEchtfarbenGelesen) {
  const std::string pfad = textdatei("alt16.bmp", bmp16(6, 4, [](int x, int) -> uint16_t {
                                       return x < 3 ? 0x7C00 : 0x001F;  // red | blue in 5-5-5
                                     }));
  const QImage bild = platform::leseBilddatei(pfad);
  ASSERT_FALSE(bild.isNull());
  EXPECT_EQ(bild.size(), QSize(6, 4));
  EXPECT_EQ(bild.format(), QImage::Format_RGB32);
  EXPECT_TRUE(nahe(bild.pixel(1, 2), qRgb(255, 0, 0))) << std::hex << bild.pixel(1, 2);
  EXPECT_TRUE(nahe(bild.pixel(4, 2), qRgb(0, 0, 255))) << std::hex << bild.pixel(4, 2);
}

TEST_F(Bilddatei, RiesigeAngabeImKopfWirdNichtGelesen) {
  // 100000 x 100000 pixels promised by a file of a few bytes: refused before any memory is taken.
  std::string kopf = bmp16(2, 2, [](int, int) -> uint16_t { return 0; });
  for (int stelle : {18, 22}) {
    // A0 86 01, lowest byte first, is 0x0186A0 = 100000; the fourth byte is still zero from bmp16.
    kopf[stelle] = static_cast<char>(0xA0);
    kopf[stelle + 1] = static_cast<char>(0x86);
    kopf[stelle + 2] = 0x01;
  }
  EXPECT_TRUE(platform::leseBilddatei(textdatei("riesig.bmp", kopf)).isNull());
}

// Thousands of damaged pictures of every format: bytes flipped, cut off, header fields
// overwritten. Each reads as a picture or as nothing; none may crash the program.
TEST_F(Bilddatei, BeschaedigteDateienJedesFormats) {
  // The fixed seed gives the same damage on every run, so a failure can be repeated.
  std::mt19937 zufall(20261231);
  int gelesen = 0, versuche = 0;
  for (const char* format : {"BMP", "JPEG", "TIFF", "PCX"}) {
    const std::string vorlage = test::leseDatei(schreibe(std::string("vorlage.") + format, format));
    ASSERT_GT(vorlage.size(), 16u);
    const std::string pfad = (ordner_ / (std::string("kaputt.") + format)).string();
    for (int n = 0; n < 800; ++n) {
      std::string d = vorlage;
      switch (n % 4) {
        case 0:  // a few bytes flipped anywhere
          // Flips 1 to 7 times; the mask is 1 to 255 and never 0, so each flip changes the byte it
          // hits.
          for (int k = 0; k < 1 + n % 7; ++k) d[zufall() % d.size()] ^= static_cast<char>(1 + zufall() % 255);
          break;
        case 1:  // cut off
          // The new length runs from 0 to one less than the full size, so at least one byte goes
          // and the file may end up empty.
          d.resize(zufall() % d.size());
          break;
        case 2:  // the header overwritten with random bytes
          // Starts at 2 so that the first two bytes survive and the file still looks like its
          // format at the start.
          for (std::size_t k = 2; k < std::min<std::size_t>(d.size(), 64); ++k)
            if (zufall() % 4 == 0) d[k] = static_cast<char>(zufall());
          break;
        default:  // extreme values in the header
          for (std::size_t k = 4; k + 4 < std::min<std::size_t>(d.size(), 40); k += 4 + zufall() % 8)
            d[k] = d[k + 1] = static_cast<char>(0xFF);
      }
      test::schreibeDatei(pfad, d);
      const QImage bild = platform::leseBilddatei(pfad);
      ++versuche;
      if (!bild.isNull()) {
        ++gelesen;
        EXPECT_GT(bild.width(), 0);
        // Widened to 64 bits before multiplying, since width times height could overflow an int.
        EXPECT_LE(qint64(bild.width()) * bild.height(), 64'000'000);
      }
    }
  }
  EXPECT_LT(gelesen, versuche) << "damage must show somewhere";
}

}  // namespace
}  // namespace varnelo::test
