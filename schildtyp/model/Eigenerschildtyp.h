#pragma once
// Label types the user makes himself, kept in the data directory beside the installed ones and
// read by every workstation that shares it: the format database in the brand folder, its row in
// the brand's catalogue (Database.mdb), a new brand's row in Marken.mdb with its folder and
// catalogue, and the empty archive ("D_" + file) in the files or on the server that the data
// directory names. Which types are the user's own is noted in Eigene_Schildtypen.ini in the
// data directory (section [Schildtypen], key: the format file relative to the data directory,
// value: the display name); only those may be changed or deleted, the installed ones never.
//
// Every change runs under the data directory's catalogue lock (storage/Ordnersperre.h), so that
// two workstations creating types at once each find the other's names and files, and the
// package's update of the catalogue runs before or after, never in between. Nothing here shows
// a window; messages are German texts for the caller to show.
#include <string>
#include <vector>

#include "schildtyp/model/Schildtyp.h"

namespace varnelo::schildtyp {

struct Schildtypergebnis {
  std::string bezeichnung;  // the display name of the type written
  std::string meldung;      // why nothing was done (German); empty when done
  bool ok() const { return meldung.empty(); }
};

// Creates the type: `bezeichnung` is its display name and sheet name, `artikelNummer` the
// sheet's article number. A brand the brand list lacks joins it. Refused (and nothing written)
// for a name the brand has already (no regard to case), a type the check refuses, or a data
// directory that cannot be written.
Schildtypergebnis legeSchildtypAn(const std::string& datenVerzeichnis, const std::string& marke,
                                  const std::string& bezeichnung, const std::string& artikelNummer,
                                  const Schildtyp& typ);

// Writes new geometry for an own type. Its fields (count, boxes, direction) may change only
// while no label and no template of the type is stored.
Schildtypergebnis aendereSchildtyp(const std::string& datenVerzeichnis, const std::string& marke,
                                   const std::string& bezeichnung, const Schildtyp& typ);

// Removes an own type (format database, catalogue row, empty archive and templates file) while
// no label and no template of it is stored.
Schildtypergebnis loescheSchildtyp(const std::string& datenVerzeichnis, const std::string& marke,
                                   const std::string& bezeichnung);

struct Eigenertyp {
  std::string marke, bezeichnung;
  std::string formatDatei;  // absolute path
};

// The own types still in their catalogues, in the order of the brand list and catalogues.
std::vector<Eigenertyp> eigeneSchildtypen(const std::string& datenVerzeichnis);

// Labels plus templates of the type stored in its archive's home (files or server).
int gespeicherteSchilder(const std::string& formatDatei);

}  // namespace varnelo::schildtyp
