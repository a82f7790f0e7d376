#include "editor/zeichnung/Logobilder.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <map>
#include <memory>

#include "platform/kern/Zahlen.h"
#include "resources/Logos.h"

namespace varnelo::editor {
namespace {

// Parsed once per logo; drawing runs on the user-interface thread only.
QSvgRenderer* logo(long nummer) {
  static bool registriert = (resources::registriereLogos(), true);
  (void)registriert;
  static std::map<long, std::unique_ptr<QSvgRenderer>> geladen;
  auto [it, neu] = geladen.try_emplace(nummer);
  const QString datei = QStringLiteral(":/varnelo/logos/%1.svg").arg(nummer);
  if (neu && QFile::exists(datei)) {
    auto renderer = std::make_unique<QSvgRenderer>(datei);
    if (renderer->isValid()) it->second = std::move(renderer);
  }
  return it->second.get();
}

}  // namespace

bool istEingebautesLogo(const std::string& name) { return !name.empty() && logo(platform::leseGanzzahl(name)); }

void zeichneLogo(QPainter& maler, const QRect& box, const std::string& name) {
  if (name.empty()) {
    maler.fillRect(box, Qt::black);
    return;
  }
  if (QSvgRenderer* renderer = logo(platform::leseGanzzahl(name))) {
    // The whole picture fills the box; its own proportions do not count.
    renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer->render(&maler, QRectF(box));
  }
}

}  // namespace varnelo::editor
