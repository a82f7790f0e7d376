#pragma once
// The pages of one print group: which label goes on which sheet position, and the painting
// of one page with the label drawing. The print job, the preview and the batch print all
// paint through here.
#include <functional>
#include <memory>
#include <vector>

#include "printing/model/Bogengeometrie.h"
#include "printing/model/Druckzeilen.h"

class QPainter;

namespace varnelo::editor {
class Codevorrat;
}

namespace varnelo::printing {

struct Belegung {
  int position = 0;                                     // 0-based sheet position
  const editor::AufkleberEintrag* aufkleber = nullptr;  // what is printed there
  int registerNummer = 0;                               // which register of the label's series (0 for a plain label)
  // What keeps *aufkleber alive while the page is painted: the copy of a register-series label
  // that shows register registerNummer, or the label a batch print read for this page. Labels
  // of an open document print from their document and need none.
  std::shared_ptr<const editor::AufkleberEintrag> kopie;
};
using Seite = std::vector<Belegung>;

// The group's labels on consecutive positions in list order, from position start (1-based)
// of the first sheet on, continuing at position 1 of each further sheet; a row with n
// registers takes n positions, copy k showing register k in its series field. Empty when the
// sheet has no positions. A series whose table is missing throws the engine's error.
std::vector<Seite> planeSeiten(const PrintGroup& gruppe, int start, int aufkleberJeBogen);

// The same layout handed on page by page, so that a long run holds one page of labels at a
// time: each full page goes to `fertig` as soon as its last position is taken, the last one on
// abschliessen(). Nothing is laid out when the sheet has no positions.
class Seitenfolge {
 public:
  // false from `fertig` stops the run: every later call returns false.
  Seitenfolge(int start, int aufkleberJeBogen, std::function<bool(Seite&&)> fertig);
  // Lays the row's label (with its register copies) onto the next positions. `eigner` is kept
  // on the page for a label that nothing else holds.
  bool legeAuf(const PrintRow& zeile, std::shared_ptr<const editor::AufkleberEintrag> eigner = nullptr);
  bool abschliessen();
  // Pages handed on so far.
  int seiten() const { return seiten_; }
  // The 0-based place the next label takes, counted from position 1 of the first sheet.
  int naechsteStelle() const { return seiten_ * p_ + platz_; }

 private:
  int p_, platz_, seiten_ = 0;
  bool ok_ = true;
  Seite seite_;
  std::function<bool(Seite&&)> fertig_;
};

// One page: every label at its position minus the offsets; s = device units per mm, the
// painter's origin the corner of the printable area. codes: the print run's encoded codes.
void maleSeite(QPainter& maler, const Druckbogen& bogen, const Seite& seite, const Justierung& justierung, double s,
               editor::Codevorrat* codes = nullptr);

}  // namespace varnelo::printing
