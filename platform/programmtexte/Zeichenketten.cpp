#include "Zeichenketten.h"

#include "platform/texte/Zeichentabelle.h"

// The resources live in a static library: register them explicitly before first use.
static void registriereRessourcen() { Q_INIT_RESOURCE(varnelo); }

namespace varnelo::platform {
namespace {

QHash<int, QString> ladeTabelle() {
  registriereRessourcen();
  return ladeZeichentabelle(QStringLiteral(":/varnelo/Zeichenketten.txt"));
}

const QHash<int, QString>& tabelle() {
  static const QHash<int, QString> t = ladeTabelle();
  return t;
}

}  // namespace

QString zeichenkette(int nummer) { return tabelle().value(nummer); }
QString zeichenkette(int nummer, const QString& einsetzen) { return setzeEin(zeichenkette(nummer), {einsetzen}); }
bool hatZeichenkette(int nummer) { return tabelle().contains(nummer); }

}  // namespace varnelo::platform
