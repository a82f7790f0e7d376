#pragma once
// The named paper sizes of the label-sheet library (upright, in millimetres).
#include <QString>
#include <QStringView>
#include <optional>

namespace varnelo::schildtyp {

struct Papiergroesse {
  double breite = 0;
  double hoehe = 0;
};

// The size of a named paper ("A4", "US-Letter", ...; without regard to case); nothing for a
// name the table does not hold.
std::optional<Papiergroesse> papiergroesse(QStringView name);
// The name of the paper of that size (within a tenth of a millimetre, or its whole millimetres),
// empty for another size.
QString papiername(double breite, double hoehe);

}  // namespace varnelo::schildtyp
