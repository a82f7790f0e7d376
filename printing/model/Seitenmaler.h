#pragma once
// The pages of one print group: which label goes on which sheet position, and the painting
// of one page with the label drawing. The print job, the preview and the batch print all
// paint through here.
#include <memory>
#include <vector>

#include "printing/model/Bogengeometrie.h"
#include "printing/model/Druckzeilen.h"

class QPainter;

namespace varnelo {

struct Belegung {
  int position = 0;  // 0-based sheet position
  const AufkleberEintrag* aufkleber = nullptr;  // what is printed there
  int registerNummer = 0;  // which register of the label's series (0 for a plain label)
  // The copy of a register-series label that shows register registerNummer; aufkleber points
  // to it. Plain labels print from their document and need none.
  std::shared_ptr<const AufkleberEintrag> kopie;
};
using Seite = std::vector<Belegung>;

// The group's labels on consecutive positions in list order, from position start (1-based)
// of the first sheet on, continuing at position 1 of each further sheet; a row with n
// registers takes n positions, copy k showing register k in its series field. Empty when the
// sheet has no positions. A series whose table is missing throws the engine's error.
std::vector<Seite> planeSeiten(const PrintGroup& gruppe, int start, int aufkleberJeBogen);

// One page: every label at its position minus the offsets; s = device units per mm, the
// painter's origin the corner of the printable area.
void maleSeite(QPainter& maler, const Druckbogen& bogen, const Seite& seite,
               const Justierung& justierung, double s);

}  // namespace varnelo
