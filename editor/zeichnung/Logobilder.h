#pragma once
// The built-in logo pictures of the labels, by their number.
#include <QRect>
#include <string>

class QPainter;

namespace varnelo::editor {

// Stretches logo n (the name read as a decimal number) into the box; an empty name fills the
// box black; a name that is no built-in logo draws nothing.
void zeichneLogo(QPainter& maler, const QRect& box, const std::string& name);
bool istEingebautesLogo(const std::string& name);

}  // namespace varnelo::editor
