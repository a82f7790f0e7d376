#include "schildtyp/bibliothek/Papierformate.h"

#include <cmath>

namespace varnelo::schildtyp {
namespace {

struct Papier {
  const char* name;
  Papiergroesse groesse;
};

// ISO 216 and the North American sizes; the first name of a size is the one written.
constexpr Papier papiere[] = {
    {"A4", {210, 297}},         {"A5", {148, 210}},
    {"A3", {297, 420}},         {"A6", {105, 148}},
    {"B5", {176, 250}},         {"US-Letter", {215.9, 279.4}},
    {"Letter", {215.9, 279.4}}, {"US-Legal", {215.9, 355.6}},
    {"Legal", {215.9, 355.6}},  {"US-Executive", {184.15, 266.7}},
};

}  // namespace

std::optional<Papiergroesse> papiergroesse(QStringView name) {
  for (const Papier& p : papiere)
    if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) return p.groesse;
  return std::nullopt;
}

QString papiername(double breite, double hoehe) {
  // A format database keeps its sheet in whole millimetres: Letter's 215.9 x 279.4 come back as
  // 215 x 279.
  auto gleich = [](double papier, double mass) {
    return std::abs(papier - mass) < 0.1 || (mass == std::floor(mass) && mass == std::floor(papier));
  };
  for (const Papier& p : papiere)
    if (gleich(p.groesse.breite, breite) && gleich(p.groesse.hoehe, hoehe)) return QString::fromLatin1(p.name);
  return {};
}

}  // namespace varnelo::schildtyp
