#pragma once
// The menu commands "Datei - Neuer Schildtyp..." and "Schildtyp bearbeiten...".
class QWidget;

namespace varnelo::schildtyp {

// The designer for a new type of the data directory, the chosen brand offered first.
void neuerSchildtyp(QWidget* eltern);
// The own types to change or delete; without any, says how to make one.
void schildtypBearbeiten(QWidget* eltern);

}  // namespace varnelo::schildtyp
