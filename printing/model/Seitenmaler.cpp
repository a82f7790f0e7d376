#include "printing/model/Seitenmaler.h"

#include <QPainter>
#include <algorithm>

#include "editor/zeichnung/Bildmassstab.h"
#include "register/model/Registerserie.h"

namespace varnelo {

std::vector<Seite> planeSeiten(const PrintGroup& gruppe, int start, int p) {
  std::vector<Seite> seiten;
  if (p <= 0) return seiten;
  int platz = std::clamp(start, 1, p) - 1;
  seiten.emplace_back();
  for (const PrintRow& zeile : gruppe.zeilen) {
    // The series is read once per label, not once per copy.
    std::vector<AufkleberEintrag> kopien;
    if (zeile.registerAnzahl > 1 && zeile.aufkleber) kopien = registerKopien(*zeile.aufkleber);
    for (int r = 0; r < std::max(1, zeile.registerAnzahl); ++r) {
      if (platz == p) {
        seiten.emplace_back();
        platz = 0;
      }
      Belegung b{platz++, zeile.aufkleber, r, nullptr};
      if (r < static_cast<int>(kopien.size())) {
        b.kopie = std::make_shared<const AufkleberEintrag>(std::move(kopien[r]));
        b.aufkleber = b.kopie.get();
      }
      seiten.back().push_back(std::move(b));
    }
  }
  return seiten;
}

void maleSeite(QPainter& maler, const Druckbogen& bogen, const Seite& seite, const Justierung& j,
               double s) {
  maler.save();
  // Paper shows only what is printed: nothing fills interiors or the space behind texts.
  maler.setBrush(Qt::NoBrush);
  maler.setBackgroundMode(Qt::TransparentMode);
  for (const Belegung& b : seite) {
    if (!b.aufkleber || b.position < 0 || b.position >= static_cast<int>(bogen.positionen.size())) continue;
    const QPointF u = aufkleberUrsprung(bogen.positionen[b.position], j, bogen.quer());
    zeichneAufkleber(maler, *b.aufkleber, bogen.masse(b.position), u.x(), u.y(), s, Zeichenziel::Papier);
  }
  maler.restore();
  seiteFertigFuerBilder();
}

}  // namespace varnelo
