// Picture files of label fields: each format read at its size and colours; what is no picture
// of those formats, or no file, reads as nothing.
#include <Magick++.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Bilddatei.h"
#include "tests/support/Dateien.h"

namespace fs = std::filesystem;

namespace varnelo {
namespace {

class Bilddatei : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Magick::InitializeMagick(nullptr); }
  void SetUp() override {
    ordner_ = fs::temp_directory_path() / ("bilddatei-" + std::to_string(::getpid()));
    fs::create_directories(ordner_);
  }
  void TearDown() override { fs::remove_all(ordner_); }

  // 40 x 10, left half red, right half blue.
  std::string schreibe(const std::string& name, const char* format, int tiefe = 8) {
    Magick::Image bild(Magick::Geometry(40, 10), Magick::Color("red"));
    bild.fillColor(Magick::Color("blue"));
    bild.draw(Magick::DrawableRectangle(20, 0, 39, 9));
    bild.depth(tiefe);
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

bool nahe(QRgb ist, QRgb soll) {
  return std::abs(qRed(ist) - qRed(soll)) < 24 && std::abs(qGreen(ist) - qGreen(soll)) < 24 &&
         std::abs(qBlue(ist) - qBlue(soll)) < 24;
}

TEST_F(Bilddatei, JedesFormatMitGroesseUndFarben) {
  struct Fall { const char* name; const char* format; int tiefe; };
  for (Fall fall : {Fall{"bild.bmp", "BMP", 8}, Fall{"bild.jpg", "JPEG", 8}, Fall{"bild.tif", "TIFF", 8},
                    Fall{"bild16.tif", "TIFF", 16}, Fall{"bild.pcx", "PCX", 8}, Fall{"bild.png", "PNG", 8},
                    Fall{"bild.gif", "GIF", 8}, Fall{"ohne_endung", "PCX", 8}}) {
    const QImage bild = leseBilddatei(schreibe(fall.name, fall.format, fall.tiefe));
    ASSERT_FALSE(bild.isNull()) << fall.name;
    EXPECT_EQ(bild.size(), QSize(40, 10)) << fall.name;
    EXPECT_EQ(bild.format(), QImage::Format_RGB32) << fall.name;
    EXPECT_TRUE(nahe(bild.pixel(5, 5), qRgb(255, 0, 0))) << fall.name << std::hex << bild.pixel(5, 5);
    EXPECT_TRUE(nahe(bild.pixel(34, 5), qRgb(0, 0, 255))) << fall.name << std::hex << bild.pixel(34, 5);
  }
}

TEST_F(Bilddatei, DurchsichtigkeitBleibtErhalten) {
  Magick::Image bild(Magick::Geometry(8, 8), Magick::Color("transparent"));
  bild.magick("PNG");
  const std::string pfad = (ordner_ / "durchsichtig.png").string();
  bild.write(pfad);
  const QImage gelesen = leseBilddatei(pfad);
  ASSERT_FALSE(gelesen.isNull());
  EXPECT_TRUE(gelesen.hasAlphaChannel());
  EXPECT_EQ(qAlpha(gelesen.pixel(3, 3)), 0);
}

TEST_F(Bilddatei, WasKeinBildIstGibtNichts) {
  const std::string ps = textdatei("logo.bmp", "%!PS-Adobe-3.0\n0 0 moveto showpage\n");
  const std::string svg = textdatei("logo.png", "<svg xmlns='http://www.w3.org/2000/svg'/>");
  const std::string leer = textdatei("leer.jpg", "");
  std::string kaputt = schreibe("kaputt.jpg", "JPEG");
  fs::resize_file(kaputt, 8);
  for (const std::string& pfad : {ps, svg, leer, kaputt, (ordner_ / "fehlt.bmp").string(),
                                  std::string("label:Hallo"), std::string("|true"), ordner_.string()}) {
    EXPECT_TRUE(leseBilddatei(pfad).isNull()) << pfad;
  }
}

}  // namespace
}  // namespace varnelo
