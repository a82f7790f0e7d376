#include "editor/zeichnung/Bildmassstab.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <map>
#include <tuple>

namespace varnelo::editor {
namespace {

struct Massstab {
  QImage bild;
  bool benutzt = true;  // on the page being painted
};
using Schluessel = std::tuple<qint64, int, int>;  // picture, width, height in device pixels

// Painting runs on one thread at a time (the user-interface thread or the batch print).
std::map<Schluessel, Massstab>& massstaebe() {
  static std::map<Schluessel, Massstab> m;
  return m;
}

}  // namespace

void zeichneBildAufPapier(QPainter& maler, const QRect& ziel, const QImage& bild) {
  const QRectF geraet = maler.combinedTransform().mapRect(QRectF(ziel));
  const int breite = std::max(1, static_cast<int>(std::ceil(geraet.width())));
  const int hoehe = std::max(1, static_cast<int>(std::ceil(geraet.height())));
  if (breite >= bild.width() && hoehe >= bild.height()) {
    maler.drawImage(ziel, bild);
    return;
  }
  auto [it, neu] = massstaebe().try_emplace(Schluessel{bild.cacheKey(), breite, hoehe});
  if (neu) it->second.bild = bild.scaled(breite, hoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  it->second.benutzt = true;
  maler.drawImage(ziel, it->second.bild);
}

void seiteFertigFuerBilder() {
  std::erase_if(massstaebe(), [](const auto& e) { return !e.second.benutzt; });
  for (auto& [schluessel, m] : massstaebe()) m.benutzt = false;
}

void druckFertigFuerBilder() { massstaebe().clear(); }

}  // namespace varnelo::editor
