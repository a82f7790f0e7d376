#pragma once
// Layout of a field's text in its inner box. Two break rules are at work: the lines that are
// drawn break by characters at the run length - 5, while the line count that places the block
// breaks at blanks with the run length - 10. Both are kept so that texts land where users
// expect them from earlier sheets. The units are the drawing's layout units (Satzeinheiten):
// a text is set once in them and only scaled onto the screen, the preview or the paper, so
// that every device breaks its lines alike.
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

namespace varnelo::editor {

struct Textbox {
  int links = 0, oben = 0, breite = 0, hoehe = 0;  // inner box (L, T, Wd, Hd)
  bool senkrecht = false;
  int drehung = 0;      // vertical fields: 0 reads upwards, otherwise downwards
  int ausrichtung = 0;  // 0 start, 1 centred, 2 end
  // The run length the lines break at and are counted by, when it is not the box's own (0):
  // the same on every device although a box may differ by a fraction between them.
  int umbruch = 0;
};

struct Textzeile {
  QString text;      // the characters to draw (tabs removed: they have no width)
  int x = 0, y = 0;  // top-left corner of the character cell before turning
  int breite = 0;    // sum of the character widths
};

struct Textsatz {
  int zeilenZahl = 0;  // n, the count that places the block
  std::vector<Textzeile> zeilen;
  QRect clip;  // every line is clipped to it
};

using Zeichenbreite = std::function<int(QChar)>;

// Layout units per millimetre: the device units of a 1200-dpi page, fine enough that a
// width rounded to them moves no letter visibly.
inline constexpr double satzJeMillimeter = 1200 / 25.4;

// The lines by the drawing rule: breaks at CR, LF (CR LF counts once) and before the
// character whose width would take the line beyond grenze, so that every line fits; a
// character wider than grenze on its own still makes a line (and is cut at the box).
std::vector<Textzeile> brecheZeilen(const QString& text, int grenze, const Zeichenbreite& breite);
// The count by the blank rule with limit grenze; stops once a further line would start
// beyond querMass (zeilenHoehe per line).
int zaehleZeilen(const QString& text, int grenze, int zeilenHoehe, int querMass, const Zeichenbreite& breite);

// Lines with their positions. zeilenHoehe is the font's cell height (ascent + descent). The
// block stands on the lower edge (across the middle for vertical fields) as the count places
// it, but its first line never begins outside the box.
Textsatz setzeText(const QString& text, const Textbox& box, int zeilenHoehe, const Zeichenbreite& breite);

}  // namespace varnelo::editor
