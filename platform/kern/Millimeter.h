#pragma once
// A length on a label sheet in millimetres: sheet and label sizes, field and logo boxes,
// printer offsets. It keeps its unit through arithmetic and turns into device units in one
// place, so that the screen, the preview and the printer cut their edges alike. It lives
// beside the number functions because every layer holds lengths: storage reads them, the
// drawing and the printing convert them.
#include <compare>
#include <string>
#include <string_view>

namespace varnelo::platform {

class Millimeter {
 public:
  constexpr Millimeter() = default;
  constexpr explicit Millimeter(double mm) : mm_(mm) {}

  // The plain number of millimetres, where a length leaves for what knows no unit: a stored
  // float, a dialog's numeric field, the drawing's floating-point boxes.
  constexpr double wert() const { return mm_; }
  // Cut toward zero to whole millimetres, as the label records hold their geometry.
  constexpr int ganzeMillimeter() const { return static_cast<int>(mm_); }

  // Device units at s device units per millimetre, cut toward zero: the edges of labels,
  // fields and pictures land on the unit that holds their start.
  constexpr int inGeraeten(double s) const { return static_cast<int>(s * mm_); }

  constexpr Millimeter operator-() const { return Millimeter(-mm_); }
  friend constexpr Millimeter operator+(Millimeter a, Millimeter b) { return Millimeter(a.mm_ + b.mm_); }
  friend constexpr Millimeter operator-(Millimeter a, Millimeter b) { return Millimeter(a.mm_ - b.mm_); }
  friend constexpr Millimeter operator*(Millimeter a, double k) { return Millimeter(a.mm_ * k); }
  friend constexpr Millimeter operator*(double k, Millimeter a) { return Millimeter(k * a.mm_); }
  friend constexpr Millimeter operator/(Millimeter a, double k) { return Millimeter(a.mm_ / k); }
  // Partial order: a length that is no number (a damaged store) compares false with all.
  friend constexpr auto operator<=>(Millimeter a, Millimeter b) = default;

 private:
  double mm_ = 0;
};

// 12.5_mm: a length written out in the source, the same double as Millimeter(12.5) (read from
// its digits, never through a long double).
Millimeter operator""_mm(const char* ziffern);

// Device units per millimetre at a resolution in dots per inch.
constexpr double geraeteJeMillimeter(int dpi) { return dpi / 25.4; }

// The text form of the stored files: "%3.1f" with a point whatever the locale ("5.0").
std::string schreibeMass(Millimeter mass);
// Read like atof, the longest prefix that is a number, otherwise 0 mm.
Millimeter leseMass(std::string_view text);

}  // namespace varnelo::platform
