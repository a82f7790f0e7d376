#pragma once
// A field's text as a code: the kinds a field can show (QR code, DataMatrix, Code 128,
// EAN-13), what each can carry, and the code's shapes as libzint encodes them, in modules.
#include <QPainterPath>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/model/Aufkleber.h"

namespace varnelo::editor {

class Codevorrat;

enum class Codeart { QR, DataMatrix, Code128, EAN13 };

struct Codeangabe {
  Codeart art = Codeart::QR;
  char stufe = 0;  // QR error correction 'L', 'M', 'Q' or 'H'; 0: the encoder's own choice
  bool operator==(const Codeangabe&) const = default;
};

// "QR", "QR:M", "DataMatrix", "Code128", "EAN13" and back; nothing for any other text.
std::optional<Codeangabe> leseCodeangabe(const std::string& text);
std::string schreibeCodeangabe(const Codeangabe& angabe);
// The kind's name as the dialog shows it ("QR-Code", "EAN-13", ...).
QString codeartName(Codeart art);
// Square codes (QR, DataMatrix) keep square modules; bar codes fill their box's height.
bool istFlaechencode(Codeart art);

// Modules of quiet zone the kind needs around it (left and right; top and bottom for the
// square codes).
struct Ruhezone {
  int links = 0, rechts = 0, oben = 0, unten = 0;
};
Ruhezone ruhezone(Codeart art);

// The encoded code: its dark shapes in modules, (0,0) being the symbol's top-left corner
// without its quiet zone. Bar codes have a height of 1 (the shapes span the bar height).
// A line of the human-readable text under a bar code (the digits of an EAN-13), in modules
// from the symbol's left edge and from the foot of its bars.
struct Codeschrift {
  QString text;
  double x = 0;           // where the text is anchored along the code
  double grundlinie = 0;  // its base line below the bars' foot
  double groesse = 0;     // font size
  int ausrichtung = 0;    // at x: 0 its middle, 1 its start, 2 its end
};

struct Codeform {
  QPainterPath flaechen;
  double breite = 0, hoehe = 0;  // modules
  Ruhezone ruhe;
  bool flaechencode = false;
  // Bar codes with their text: the guard bars' parts that reach below the other bars' foot
  // (in modules both ways, from that foot), the text lines, and the room they take below the
  // bars (modules). The bars then fill the box's height less that room.
  QPainterPath unterlaengen;
  std::vector<Codeschrift> schrift;
  double schriftHoehe = 0;
  // Width and height including the quiet zone.
  double gesamtBreite() const { return breite + ruhe.links + ruhe.rechts; }
  double gesamtHoehe() const { return hoehe + ruhe.oben + ruhe.unten; }
};

// Why a text cannot be shown as the code; the number of its message in the string table.
struct Codefehler {
  int meldung = 0;
  QString einsetzen;  // fills the message's "%s"
};

struct Codeergebnis {
  std::optional<Codeform> form;  // set when the text could be encoded
  Codefehler fehler;             // set otherwise
};

// Encodes the text (UTF-8). An empty text gives neither a form nor a fault: nothing to draw.
Codeergebnis kodiere(const Codeangabe& angabe, const std::string& text);
// How many texts the encoder has encoded in this process (what a print's benchmark and tests
// count its encodings by).
std::uint64_t kodierungen();

// The smallest module a reader takes reliably from paper, in mm.
double kleinstesModul(Codeart art);

// The module size in mm the code gets in a box of breite x hoehe mm (for a vertical field the
// box turned first), 0 when it does not fit at all.
double modulgroesse(const Codeform& form, double breite, double hoehe);

// The module size in mm the code gets in the field's box (whole-mm field size less the 1 mm
// border on each side).
double modulImFeld(const Codeform& form, const FeldEintrag& feld);
// Below this module size in mm a phone's camera may not read a code from paper, though a
// scanner still does.
inline constexpr double telefonModul = 0.33;

// The text a field's code carries: what the field shows in letters (a short year without
// its century), every line break as LF.
std::string codetext(const FeldEintrag& feld);

// The fault of the field's code in its box (whole-mm field size less the 1 mm border on
// each side): the text cannot be encoded, or the code would come out too small to be read.
// No fault (meldung 0) for a field that is no code or has no text. With a store, the encoding
// is kept there for the field's drawing.
Codefehler pruefeFeldcode(const FeldEintrag& feld, Codevorrat* vorrat = nullptr);
Codefehler pruefeCode(const Codeangabe& angabe, const std::string& text, const FeldEintrag& feld);
// The size check alone, for an encoded code.
Codefehler pruefeGroesse(const Codeform& form, Codeart art, const FeldEintrag& feld);

// The message text of a fault (empty for none).
QString codefehlerText(const Codefehler& fehler);

}  // namespace varnelo::editor
