#pragma once
// The menu commands "Datei - Neuer Schildtyp..." and "Schildtyp bearbeiten...".
#include <functional>
#include <string>

class QWidget;

namespace varnelo::schildtyp {

// The designer for a new type of the data directory, the chosen brand offered first.
void neuerSchildtyp(QWidget* eltern);
// Whether a sheet of the format database is open in a window of this program.
using Geoeffnet = std::function<bool(const std::string& formatDatei)>;

// The own types to change or delete; without any, says how to make one. A type whose sheet is
// open is neither changed nor deleted: the open sheet holds its fields and would be stored
// into them.
void schildtypBearbeiten(QWidget* eltern, Geoeffnet geoeffnet = {});

}  // namespace varnelo::schildtyp
