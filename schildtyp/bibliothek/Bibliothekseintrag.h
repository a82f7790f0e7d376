#pragma once
// One sheet of the desktop's label-sheet library, as its file describes it, every measure in
// millimetres.
#include <QString>
#include <vector>

namespace varnelo::schildtyp {

// A grid of equal labels: nx columns and ny rows, the first label's left and top edge on the
// sheet, and the pitch from one label's edge to the next one's.
struct Bibliotheksraster {
  int nx = 1;
  int ny = 1;
  double x0 = 0;
  double y0 = 0;
  double dx = 0;
  double dy = 0;
};

struct Bibliothekseintrag {
  QString marke;         // the maker (brand)
  QString teil;          // its article number (part)
  QString beschreibung;  // description
  // The paper as the file names it ("A4", "US-Letter"), "Other" for a size of its own.
  QString papier;
  double papierBreite = 0;
  double papierHoehe = 0;
  // The label.
  double breite = 0;
  double hoehe = 0;
  double ecke = 0;  // corner radius
  // The waste the maker leaves around each label for printing over its edge (x_waste, y_waste).
  double abfallX = 0;
  double abfallY = 0;
  std::vector<Bibliotheksraster> raster;
  // The part whose geometry this one shares (equiv); empty for a sheet with its own.
  QString gleichWie;
  // Why no label type can be made of this sheet, in German; empty when one can.
  QString unbrauchbar;
  QString datei;  // the library file it was read from

  bool brauchbar() const { return unbrauchbar.isEmpty(); }
  int anzahl() const {
    int n = 0;
    for (const Bibliotheksraster& r : raster) n += r.nx * r.ny;
    return n;
  }
};

}  // namespace varnelo::schildtyp
