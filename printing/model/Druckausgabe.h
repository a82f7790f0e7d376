#pragma once
// The print job of one group: pages in the format's orientation on the sheet's paper, each
// painted by the page painting. The preview paints into its printer through the same call.
#include <QString>
#include <memory>
#include <vector>

#include "printing/model/Seitenmaler.h"

class QPagedPaintDevice;

namespace varnelo::printing {

// Paper of the sheet's size (A4 where it is A4), portrait or landscape as the format says.
void richteSeiteEin(QPagedPaintDevice& drucker, const Druckbogen& bogen);

// One painting session on a printer or PDF file: pages are painted as they come, so that a
// long run holds no more than the page in hand.
class Seitendruck {
 public:
  // codes: where the run keeps its encoded codes (the check before the print fills it).
  Seitendruck(QPagedPaintDevice& drucker, const Druckbogen& bogen, const Justierung& justierung,
              editor::Codevorrat* codes = nullptr);
  ~Seitendruck();
  // false when the device could not be opened or refused the page.
  bool seite(const Seite& seite);
  // Ends the job; false when anything went wrong.
  bool ende();

 private:
  struct Zustand;
  std::unique_ptr<Zustand> z_;
};

// Paints every page; false when the printer could not be opened or refused a page.
bool druckeSeiten(QPagedPaintDevice& drucker, const Druckbogen& bogen, const std::vector<Seite>& seiten,
                  const Justierung& justierung, editor::Codevorrat* codes = nullptr);

// The name of a sheet's job, as the printer queue and the PDF file's title show it.
QString auftragsname(const Druckbogen& bogen);

// The job of a confirmed group: paper and pages (the caller names the job on its device, a
// printer or a PDF writer, with auftragsname). False when the printer refused it; the caller
// tells the user.
bool druckeGruppe(QPagedPaintDevice& drucker, const PrintGroup& gruppe, const Druckbogen& bogen, int start,
                  const Justierung& justierung, editor::Codevorrat* codes = nullptr);

}  // namespace varnelo::printing
