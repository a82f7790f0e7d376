#include "editor/zeichnung/Textschrift.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QThread>
#include <cmath>
#include <tuple>
#include <vector>

#include "platform/schrift/SchriftQt.h"

namespace varnelo::editor {
namespace {

// What the font depends on: the description's parts that make the QFont, the height and the
// device's resolution.
using Schluessel = std::tuple<std::string, long, int, int, int, long, int, int>;

Schluessel schluesselVon(const platform::Schriftbeschreibung& s, long geraeteHoehe, QPaintDevice* geraet) {
  return {s.name,
          s.gewicht,
          s.kursiv,
          s.unterstrichen,
          s.durchgestrichen,
          geraeteHoehe,
          geraet ? geraet->logicalDpiX() : 0,
          geraet ? geraet->logicalDpiY() : 0};
}

constexpr std::size_t hoechstens = 48;  // far more than the fonts of one sheet

struct Vorrat {
  std::vector<std::pair<Schluessel, std::shared_ptr<const Textschrift>>> eintraege;
};

// Fonts belong to the application's font database: the store is emptied before the
// application object goes, and only its thread uses it.
Vorrat* vorrat() {
  static Vorrat* v = nullptr;
  const QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread()) return nullptr;
  if (!v) {
    v = new Vorrat;
    qAddPostRoutine([] {
      delete v;
      v = nullptr;
    });
  }
  return v;
}

}  // namespace

namespace {

// Widths without hinting: what the font's design gives, the same whichever platform plugin
// or screen settings the program runs with, so that a text breaks alike in every process.
QFont ohneHinting(QFont font) {
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace

Textschrift::Textschrift(const platform::Schriftbeschreibung& schrift, long geraeteHoehe, QPaintDevice* geraet)
    : font_(ohneHinting(platform::zuQFont(schrift, geraeteHoehe))),
      metrik_(font_, geraet),
      glyphen_(QRawFont::fromFont(font_)),
      oberlaenge_(metrik_.ascent()),
      zeilenHoehe_(metrik_.ascent() + metrik_.descent()) {
  breiten_.fill(-1);
}

int Textschrift::breite(QChar c) const {
  auto messe = [this](QChar z) {
    if (glyphen_.isValid()) {
      const QList<quint32> g = glyphen_.glyphIndexesForString(QString(z));
      if (g.size() == 1 && g[0] != 0)
        return static_cast<int>(std::lround(glyphen_.advancesForGlyphIndexes(g, QRawFont::UseDesignMetrics)[0].x()));
    }
    return metrik_.horizontalAdvance(z);  // the fallback font's
  };
  if (c.unicode() >= breiten_.size()) return messe(c);
  int& b = breiten_[c.unicode()];
  if (b < 0) b = messe(c);
  return b;
}

QRectF Textschrift::tinte(quint32 glyph) const {
  auto it = tinten_.constFind(glyph);
  if (it == tinten_.constEnd()) it = tinten_.insert(glyph, glyphen_.boundingRect(glyph));
  return *it;
}

std::shared_ptr<const Textschrift> Textschrift::fuer(const platform::Schriftbeschreibung& schrift, long geraeteHoehe,
                                                     QPaintDevice* geraet) {
  Vorrat* v = vorrat();
  if (!v) return std::make_shared<const Textschrift>(schrift, geraeteHoehe, geraet);
  const Schluessel schluessel = schluesselVon(schrift, geraeteHoehe, geraet);
  for (const auto& [k, eintrag] : v->eintraege)
    if (k == schluessel) return eintrag;
  if (v->eintraege.size() >= hoechstens) v->eintraege.clear();
  auto neu = std::make_shared<const Textschrift>(schrift, geraeteHoehe, geraet);
  v->eintraege.emplace_back(schluessel, neu);
  return neu;
}

}  // namespace varnelo::editor
