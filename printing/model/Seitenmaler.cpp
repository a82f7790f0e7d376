/*
 * Lays rows onto sheet positions and paints the finished pages. Seitenfolge fills one page at a
 * time and hands it to its callback; planeSeiten uses it to collect all pages of a group.
 * maleSeite then draws such a page.
 */
#include "printing/model/Seitenmaler.h"

#include <QPainter>
#include <algorithm>

#include "editor/zeichnung/Bildmassstab.h"
#include "register/model/Registerserie.h"

namespace varnelo::printing {

// A start outside the sheet is clamped: with 8 positions, 0 begins at place 0 and 9 at place 7.
Seitenfolge::Seitenfolge(int start, int p, std::function<bool(Seite&&)> fertig)
    : p_(p), platz_(p > 0 ? std::clamp(start, 1, p) - 1 : 0), fertig_(std::move(fertig)) {}

bool Seitenfolge::legeAuf(const PrintRow& zeile, std::shared_ptr<const editor::AufkleberEintrag> eigner) {
  if (!ok_ || p_ <= 0) return ok_;
  // The series is read once per label, not once per copy.
  std::vector<editor::AufkleberEintrag> kopien;
  if (zeile.registerAnzahl > 1 && zeile.aufkleber) kopien = registerserie::registerKopien(*zeile.aufkleber);
  for (int r = 0; r < std::max(1, zeile.registerAnzahl); ++r) {
    // A full page is handed on only when another label needs a place, so abschliessen has no empty
    // page to add after an exactly full one.
    if (platz_ == p_) {
      ok_ = fertig_(std::move(seite_));
      ++seiten_;
      seite_ = {};
      platz_ = 0;
      if (!ok_) return false;
    }
    Belegung b{platz_++, zeile.aufkleber, r, eigner};
    // Registers beyond the copies read, and plain labels, keep pointing at the row's own label,
    // with eigner as its holder.
    if (r < static_cast<int>(kopien.size())) {
      b.kopie = std::make_shared<const editor::AufkleberEintrag>(std::move(kopien[r]));
      b.aufkleber = b.kopie.get();
    }
    seite_.push_back(std::move(b));
  }
  return true;
}

// Must come last, as platz_ is not reset. Without any row laid, it still hands on one empty page.
bool Seitenfolge::abschliessen() {
  if (!ok_ || p_ <= 0) return ok_;
  ok_ = fertig_(std::move(seite_));
  ++seiten_;
  seite_ = {};
  return ok_;
}

std::vector<Seite> planeSeiten(const PrintGroup& gruppe, int start, int p) {
  std::vector<Seite> seiten;
  Seitenfolge folge(start, p, [&](Seite&& s) {
    seiten.push_back(std::move(s));
    return true;
  });
  for (const PrintRow& zeile : gruppe.zeilen) folge.legeAuf(zeile);
  folge.abschliessen();
  return seiten;
}

void maleSeite(QPainter& maler, const Druckbogen& bogen, const Seite& seite, const Justierung& j, double s,
               editor::Codevorrat* codes) {
  maler.save();
  // Paper shows only what is printed: nothing fills interiors or the space behind texts.
  maler.setBrush(Qt::NoBrush);
  maler.setBackgroundMode(Qt::TransparentMode);
  for (const Belegung& b : seite) {
    // Entries without a label or with a position the sheet type lacks are skipped, which also
    // keeps the index below in range.
    if (!b.aufkleber || b.position < 0 || b.position >= static_cast<int>(bogen.typ.aufkleber.size())) continue;
    const QPointF u = aufkleberUrsprung(bogen.typ.aufkleber[static_cast<std::size_t>(b.position)], j, bogen.quer());
    zeichneAufkleber(maler, *b.aufkleber, bogen.masse(b.position, massstab(j, bogen.quer())), u.x(), u.y(), s,
                     editor::Zeichenziel::Papier, -1, -1, -1, codes);
  }
  maler.restore();
  editor::seiteFertigFuerBilder();
}

}  // namespace varnelo::printing
