#pragma once
// Lengths as the label-sheet library writes them: a number with one of the units pt, mm, cm,
// in or pc, or a plain number, which counts in points.
#include <QString>
#include <QStringView>
#include <optional>

namespace varnelo::schildtyp {

// The length in millimetres; nothing for a text that is no length.
std::optional<double> millimeterAus(QStringView angabe);
// The length as written into a library file: millimetres with the unit, at most four places.
QString alsLaengenangabe(double millimeter);

}  // namespace varnelo::schildtyp
