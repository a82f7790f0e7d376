#pragma once
// The rules of a masked numeric field without the widget: what a mask allows and what one
// typed character or the Delete key does to the text. The field (Zahlenfeld.h) applies them.
#include <QChar>
#include <QString>
#include <optional>

namespace varnelo::controls {

struct Maskenzeichen {
  QChar minus = u'-';
  QChar punkt = u'.';
  QChar gruppe = u',';
};

// The separators of the user's locale over the defaults; a decimal point equal to the group
// separator moves the group separator out of its way.
Maskenzeichen zeichenAusLocale();

// Text of the field with the place of the caret and the selection (anfang = caret).
struct Eingabe {
  QString text;
  int anfang = 0;
  int laenge = 0;
};

class Zahlenmaske {
 public:
  explicit Zahlenmaske(Maskenzeichen zeichen = zeichenAusLocale());

  // "#" digit, the decimal point once, the group separator; scanned from the right, any other
  // character ends the scan and everything left of it becomes the prefix.
  void setzeMaske(const QString& maske);

  int ganzStellen() const { return ganz_; }
  int nachkommaStellen() const { return nachkomma_; }
  int gruppenGroesse() const { return gruppenGroesse_; }
  const QString& praefix() const { return praefix_; }
  const Maskenzeichen& zeichen() const { return zeichen_; }
  bool negativErlaubt() const { return negativ_; }

  // One typed character; it replaces the selection. Empty when it is refused (the text and
  // the selection stay); the new text and caret otherwise.
  std::optional<Eingabe> tippe(const Eingabe& vorher, QChar zeichen) const;
  // The Delete key; empty when it is left to the edit control.
  std::optional<Eingabe> entferne(const Eingabe& vorher) const;

  // The text without prefix and group separators.
  QString zahlText(const QString& text) const;
  // True when the text holds only what the mask allows, within its limits.
  bool passt(const QString& text) const;
  // A pasted or dropped text: the characters the mask ignores (blanks, group separators)
  // taken out; empty when what is left breaks the limits.
  std::optional<QString> bereinige(const QString& text) const;
  // The number the text stands for (0 when it is none).
  double wert(const QString& text) const;

 private:
  int praefixLaenge(const QString& text) const;
  // The text with the second decimal separator (a comma beside the mask's point) as the point.
  QString mitPunkt(QString text) const;
  // One typed character at the caret of a text without selection.
  std::optional<Eingabe> tippeAmCaret(const Eingabe& vorher, QChar zeichen) const;
  QString gruppiere(const QString& text, int& caret) const;
  Eingabe fertig(QString text, int caret) const;

  Maskenzeichen zeichen_;
  int ganz_ = 9;
  int nachkomma_ = 4;
  int gruppenGroesse_ = 0;
  QString praefix_;
  bool negativ_ = false;
  QChar zweiterPunkt_;  // also read as the decimal point; null when the mask has none or groups
};

}  // namespace varnelo::controls
