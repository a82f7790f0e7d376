#pragma once
// A label type as the designer asks for it: the sheet, a grid of labels given by its first
// label and the pitches (or by distances measured on a sheet, from which the pitches follow),
// the fields stacked along the label's length, an optional logo box. baueTyp() turns it into
// the geometry that is written and checked.
#include <optional>
#include <string>
#include <vector>

#include "schildtyp/model/Eigenerschildtyp.h"

namespace varnelo::schildtyp {

struct Papierformat {
  const char* name;      // "A4", "A5", "Letter"
  double breite, hoehe;  // mm, portrait
};
// A4, A5 and Letter, portrait.
const std::vector<Papierformat>& papierformate();

struct Raster {
  int spalten = 1, zeilen = 1;
  double links = 0, oben = 0;         // the first label's top-left corner on the sheet
  double breite = 0, hoehe = 0;       // label size
  double schrittX = 0, schrittY = 0;  // from one label's left (top) edge to the next one's
  double ecke = 0;
};

// What was measured on a printed sheet, from which a pitch follows.
enum class Messung {
  Schritt,       // the pitch itself
  Luecke,        // the gap between two neighbours
  LinkerRand,    // left (top) edge of the label in column (row) `nummer`
  RechterRand,   // right (bottom) edge of the label in column (row) `nummer`
  RandDahinter,  // the sheet's margin behind the last column (row)
};

// The pitch across (waagerecht) or down from a measurement; nullopt when it gives none (a
// number of 1, a single column or row for an edge measurement).
std::optional<double> schrittAus(const Raster& raster, bool waagerecht, Messung messung, double wert, int nummer,
                                 double bogenMass);

struct Feldplan {
  bool einFeld = false;         // one field over the whole label (less the margin)
  std::vector<double> laengen;  // otherwise: each field's extent along the label's length
  double rand = 1.0;            // margin around and between the fields
  bool senkrecht = false;       // text runs along the field's height
};

struct Logoplan {
  bool an = false;
  double laenge = 0;  // extent along the label's length, at its start
  std::string bild;   // picture name as the format database keeps it
};

struct Bogenentwurf {
  double bogenBreite = 210, bogenHoehe = 297;
  int ausrichtung = 1;  // 2 landscape
  Raster raster;
  Feldplan felder;
  Logoplan logo;
  // The fields and logos of a type being changed, kept as they are unless the plan is changed.
  std::optional<std::vector<Feld>> festeFelder;
  std::optional<std::vector<Logo>> festeLogos;
};

// The geometry: labels row by row from the top left, fields along the length of the label
// (its longer side), the logo box before them.
Schildtyp baueTyp(const Bogenentwurf& entwurf);

// The plan of a stored type, as near as a grid describes it, its fields and logos kept.
Bogenentwurf entwurfAus(const Schildtyp& typ);

}  // namespace varnelo::schildtyp
