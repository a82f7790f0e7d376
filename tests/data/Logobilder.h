#pragma once
// The built-in logos that a logo box may name.
#include <string>
#include <vector>

#include <QSizeF>

namespace varnelo::daten::test {

const std::vector<std::string>& eingebauteLogos();
// Width and height of the logo picture from the program's resources; empty when missing.
QSizeF logoGroesse(const std::string& name);

}  // namespace varnelo::daten::test
