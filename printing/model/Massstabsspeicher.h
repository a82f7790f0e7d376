#pragma once
// The printers' scale corrections in "drgbskal.ini" beside "drgb.lib": one section per
// printer, named as its entry in "drgb.lib", keys X (across the paper) and Y (along its
// feed) in percent with a decimal point ("99.6"). "drgb.lib" itself keeps its byte layout,
// so the scales live in a file of their own.
#include <optional>
#include <string>
#include <string_view>

namespace varnelo::printing {

struct Massstabsprozent {
  double x = 100, y = 100;
};

class Massstabsspeicher {
 public:
  // A correction beyond this range is no paper feed's error but a typing error or a damaged
  // file: it counts as 100 %.
  static constexpr double kleinster = 90, groesster = 110;

  // "drgbskal.ini" in the folder of the given "drgb.lib".
  static std::string datei(const std::string& justierungsDatei);

  // The percentage a stored text stands for: a whole decimal number within the range, nothing
  // otherwise (a comma, trailing letters or an empty text are not read as a part of it).
  static std::optional<double> leseProzent(std::string_view text);
  static bool imBereich(double prozent) { return kleinster <= prozent && prozent <= groesster; }

  // The printer's scales; 100 % for a missing file, section or key and for a value that is
  // unreadable or out of range, each axis on its own.
  static Massstabsprozent lese(const std::string& datei, const std::string& drucker);
  // Both keys in one write. False when the file cannot be written.
  static bool schreibe(const std::string& datei, const std::string& drucker, const Massstabsprozent& prozent);
};

}  // namespace varnelo::printing
