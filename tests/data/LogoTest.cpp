// The built-in logo pictures in the program's resources.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "Logobilder.h"
#include "resources/Logos.h"

namespace varnelo::daten::test {

const std::vector<std::string>& eingebauteLogos() {
  static const std::vector<std::string> namen = {"1680", "1681", "1685", "1686", "1687", "1688", "6098", "6099"};
  return namen;
}

namespace {

QString resourcePfad(const std::string& name) {
  return QStringLiteral(":/varnelo/logos/%1.svg").arg(QString::fromStdString(name));
}

}  // namespace

QSizeF logoGroesse(const std::string& name) {
  resources::registriereLogos();
  QSvgRenderer bild(resourcePfad(name));
  return bild.isValid() ? bild.viewBoxF().size() : QSizeF();
}

namespace {

TEST(Logos, RessourcenHaltenGenauDieEingebautenLogos) {
  resources::registriereLogos();
  QStringList erwartet;
  for (const auto& n : eingebauteLogos()) erwartet << QString::fromStdString(n) + ".svg";
  QStringList vorhanden = QDir(QStringLiteral(":/varnelo/logos")).entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(vorhanden, erwartet);
}

// Drawn into a box of its own proportions, every logo shows ink, but is not one solid block
// (which would be the black box of an empty logo name).
TEST(Logos, JedesLogoZeichnetSichtbarInSeineBox) {
  resources::registriereLogos();
  for (const auto& name : eingebauteLogos()) {
    SCOPED_TRACE(name);
    QSvgRenderer bild(resourcePfad(name));
    ASSERT_TRUE(bild.isValid());
    QSizeF groesse = bild.viewBoxF().size();
    ASSERT_FALSE(groesse.isEmpty());
    QImage flaeche((groesse * (200.0 / groesse.height())).toSize(), QImage::Format_ARGB32);
    flaeche.fill(Qt::white);
    QPainter maler(&flaeche);
    bild.render(&maler);
    maler.end();
    int farbig = 0;
    for (int y = 0; y < flaeche.height(); ++y)
      for (int x = 0; x < flaeche.width(); ++x) farbig += flaeche.pixel(x, y) != qRgb(255, 255, 255);
    double anteil = static_cast<double>(farbig) / (flaeche.width() * flaeche.height());
    EXPECT_GT(anteil, 0.15);
    EXPECT_LT(anteil, 0.95);
  }
}

}  // namespace
}  // namespace varnelo::daten::test
