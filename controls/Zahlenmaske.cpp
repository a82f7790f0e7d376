/*
 * Decides what the text of a masked number field may become. setzeMaske derives the digit limits,
 * group size, prefix and separators, and the other methods only read that state. A keystroke goes
 * through tippe and tippeAmCaret, a pasted text through bereinige; both use passt for the limits
 * and gruppiere for the separators, which also carries the caret along. An empty optional means
 * the input was refused.
 */
#include "controls/Zahlenmaske.h"

#include <QLocale>
#include <QRegularExpression>
#include <charconv>
#include <string>

namespace varnelo::controls {
namespace {

bool istZiffer(QChar c) { return c >= u'0' && c <= u'9'; }

int zaehleZiffern(const QString& text, int von, int bis) {
  int n = 0;
  for (int i = von; i < bis && i < text.size(); ++i)
    if (istZiffer(text[i])) ++n;
  return n;
}

// Decimal point and group separator must differ, or a text could not be read back.
void trenneGruppe(Maskenzeichen& z) {
  // The decimal point wins: the mask "##.#" under a locale with point "," and group separator "."
  // turns the group separator into ",".
  if (z.punkt == z.gruppe) z.gruppe = z.punkt == u',' ? u'.' : u',';
}

}  // namespace

Maskenzeichen zeichenAusLocale() {
  Maskenzeichen z;
  const QLocale locale;
  if (!locale.negativeSign().isEmpty()) z.minus = locale.negativeSign()[0];
  if (!locale.decimalPoint().isEmpty()) z.punkt = locale.decimalPoint()[0];
  if (!locale.groupSeparator().isEmpty()) z.gruppe = locale.groupSeparator()[0];
  trenneGruppe(z);
  return z;
}

Zahlenmaske::Zahlenmaske(Maskenzeichen zeichen) : zeichen_(zeichen) {}

// Counting from the right meets the decimals first: "€ #,###.##" gives 2 decimals at the point,
// group size 3 at the comma and 4 whole digits, and the blank ends the scan, leaving the prefix "€
// ".
void Zahlenmaske::setzeMaske(const QString& maske) {
  int ziffern = 0;
  int ganz = 0, nachkomma = 0, gruppe = 0;
  bool punktGesehen = false;
  int ende = -1;  // index of the character that ended the scan
  for (int i = static_cast<int>(maske.size()) - 1; i >= 0; --i) {
    const QChar c = maske[i];
    if (c == u'#') {
      ++ziffern;
    } else if (!punktGesehen && (c == zeichen_.punkt || c == u'.')) {
      punktGesehen = true;
      nachkomma = ziffern;
      zeichen_.punkt = c;
      ziffern = 0;
    } else if (c == zeichen_.gruppe || c == u',') {
      if (gruppe == 0) gruppe = ziffern;
    } else {
      ende = i;
      break;
    }
  }
  ganz = ziffern;
  ganz_ = ganz;
  nachkomma_ = punktGesehen ? nachkomma : 0;
  gruppenGroesse_ = gruppe;
  praefix_ = ende >= 0 ? maske.left(ende + 1) : QString();
  // A sign is refused until a mask has been set.
  negativ_ = true;
  trenneGruppe(zeichen_);
  // A German user types a comma where the mask has its point: without grouping the other of
  // the two characters can only mean the decimal point, and is shown as the mask's point.
  zweiterPunkt_ = QChar();
  if (nachkomma_ > 0 && gruppenGroesse_ == 0) zweiterPunkt_ = zeichen_.punkt == u'.' ? QChar(u',') : QChar(u'.');
}

QString Zahlenmaske::mitPunkt(QString text) const {
  if (!zweiterPunkt_.isNull()) text.replace(zweiterPunkt_, zeichen_.punkt);
  return text;
}

int Zahlenmaske::praefixLaenge(const QString& text) const {
  return !praefix_.isEmpty() && text.startsWith(praefix_) ? static_cast<int>(praefix_.size()) : 0;
}

QString Zahlenmaske::zahlText(const QString& text) const {
  // The point is converted before separators are removed: under "##.#" the comma can be both
  // second point and group separator, and "12,5" would otherwise be read as 125.
  QString zahl = mitPunkt(text.mid(praefixLaenge(text)));
  if (gruppenGroesse_ > 0 || zahl.contains(zeichen_.gruppe)) zahl.remove(zeichen_.gruppe);
  return zahl;
}

// Judges the limits, not completeness: under "##.#" the texts "-" and "5." pass, since a number is
// typed through them. An empty text passes even with a prefix; any other must start with the whole
// prefix.
bool Zahlenmaske::passt(const QString& text) const {
  if (!praefix_.isEmpty() && !text.isEmpty() && !text.startsWith(praefix_)) return false;
  const QString zahl = zahlText(text);
  int ganz = 0, nachkomma = 0;
  bool punkt = false;
  for (int i = 0; i < zahl.size(); ++i) {
    const QChar c = zahl[i];
    if (c == zeichen_.minus && i == 0 && negativ_) continue;
    if (c == zeichen_.punkt && !punkt && nachkomma_ > 0) {
      punkt = true;
      continue;
    }
    if (!istZiffer(c)) return false;
    ++(punkt ? nachkomma : ganz);
  }
  // The sign is no digit: "##.#" takes -12.5. A field that must stay shorter limits its length.
  return ganz <= ganz_ && nachkomma <= nachkomma_;
}

std::optional<QString> Zahlenmaske::bereinige(const QString& text) const {
  const int p = praefixLaenge(text);
  // The prefix is split off first, so that blanks and separators inside it survive the cleaning.
  QString zahl = mitPunkt(text.mid(p));
  zahl.remove(zeichen_.gruppe);
  zahl.remove(QRegularExpression(QStringLiteral("\\s")));
  QString ergebnis = text.left(p) + zahl;
  if (!passt(ergebnis)) return std::nullopt;
  int caret = 0;
  return gruppiere(ergebnis, caret);
}

double Zahlenmaske::wert(const QString& text) const {
  QString zahl = zahlText(text);
  zahl.replace(zeichen_.punkt, u'.');
  zahl.replace(zeichen_.minus, u'-');
  const std::string s = zahl.toStdString();
  double wert = 0;
  // from_chars ignores the locale and knows only "." and "-", hence the replacements above. A lone
  // "-" or a value out of range gives 0.
  if (std::from_chars(s.data(), s.data() + s.size(), wert).ec != std::errc()) return 0;
  return wert;
}

// Separators every gruppenGroesse digits left of the decimal point; the caret keeps its place
// among the other characters.
QString Zahlenmaske::gruppiere(const QString& text, int& caret) const {
  if (gruppenGroesse_ <= 0) return text;
  const int p = praefixLaenge(text);
  // The caret is remembered as a count of other characters, because separators come and go: "1234"
  // with caret 4 becomes "1,234" with caret 5.
  int davor = 0;  // characters before the caret that are no separator
  for (int i = 0; i < caret && i < text.size(); ++i)
    if (i < p || text[i] != zeichen_.gruppe) ++davor;
  QString zahl = text.mid(p);
  zahl.remove(zeichen_.gruppe);
  int punkt = static_cast<int>(zahl.indexOf(zeichen_.punkt));
  if (punkt < 0) punkt = static_cast<int>(zahl.size());
  const int start = !zahl.isEmpty() && zahl[0] == zeichen_.minus ? 1 : 0;
  // Inserting from right to left leaves the positions still to come unshifted; staying above start
  // keeps a separator from following the sign, so "-123" is left as it is.
  for (int i = punkt - gruppenGroesse_; i > start; i -= gruppenGroesse_) zahl.insert(i, zeichen_.gruppe);
  QString ergebnis = text.left(p) + zahl;
  int neu = 0;
  for (int gezaehlt = 0; neu < ergebnis.size() && gezaehlt < davor; ++neu)
    if (neu < p || ergebnis[neu] != zeichen_.gruppe) ++gezaehlt;
  caret = neu;
  return ergebnis;
}

Eingabe Zahlenmaske::fertig(QString text, int caret) const {
  QString gesetzt = gruppiere(text, caret);
  return Eingabe{gesetzt, caret, 0};
}

std::optional<Eingabe> Zahlenmaske::tippe(const Eingabe& vorher, QChar c) const {
  if (!zweiterPunkt_.isNull() && c == zweiterPunkt_) c = zeichen_.punkt;
  const bool zulaessig = (c == zeichen_.minus && negativ_) || (c == zeichen_.punkt && nachkomma_ > 0) || istZiffer(c);
  if (!zulaessig) return std::nullopt;
  if (vorher.laenge <= 0) return tippeAmCaret(vorher, c);
  // Typed text replaces the selection, as in every edit field; the prefix stays.
  const int p = praefixLaenge(vorher.text);
  const int von = std::max(vorher.anfang, p);
  const int bis = std::max(vorher.anfang + vorher.laenge, p);
  QString ohneAuswahl = vorher.text;
  ohneAuswahl.remove(von, bis - von);
  auto ergebnis = tippeAmCaret(Eingabe{ohneAuswahl, von, 0}, c);
  // Removing the selection can join digits beyond the limits: under "##.#", typing 4 over the
  // point of "12.3" leaves "123", gives "124" and is refused.
  if (!ergebnis || !passt(ergebnis->text)) return std::nullopt;
  return ergebnis;
}

// Takes the cases in order: sign, decimal point, digit. A digit is inserted while its side of the
// point has room and overwrites the next digit there once that side is full.
std::optional<Eingabe> Zahlenmaske::tippeAmCaret(const Eingabe& vorher, QChar c) const {
  QString t = vorher.text;
  const int p = praefixLaenge(t);
  int caret = std::max(vorher.anfang, p);
  const bool vorzeichen = t.size() > p && t[p] == zeichen_.minus;
  const int punkt = static_cast<int>(t.indexOf(zeichen_.punkt, p));
  const int ganzEnde = punkt < 0 ? static_cast<int>(t.size()) : punkt;
  const int ganzBelegt = zaehleZiffern(t, p, ganzEnde);

  if (c == zeichen_.minus) {
    if (vorzeichen) {
      if (caret == p) return Eingabe{t, p + 1, 0};
      // Anywhere else the sign toggles and the caret moves with the text.
      t.remove(p, 1);
      return Eingabe{t, caret - 1, 0};
    }
    t.insert(p, c);
    return caret == p ? fertig(t, p + 1) : Eingabe{t, caret + 1, 0};
  }

  // Nothing stands in front of the sign: a digit typed there goes behind it.
  if (vorzeichen && caret == p) caret = p + 1;

  if (c == zeichen_.punkt) {
    if (punkt < 0) {
      t.insert(caret, c);
      // A point can put too many digits behind it: under "###.#", "123" may become "12.3" but not
      // "1.23".
      if (!passt(t)) return std::nullopt;
      return fertig(t, caret + 1);
    }
    return Eingabe{t, punkt + 1, 0};
  }

  if (punkt < 0 || caret <= punkt) {
    if (ganzBelegt >= ganz_) {
      // Under "##.#" a 9 typed into "12.5" at caret 0 gives "92.5"; at caret 2 no digit follows
      // before the point, so it is refused.
      int stelle = caret;
      while (stelle < ganzEnde && !istZiffer(t[stelle])) ++stelle;  // a separator or the sign
      if (stelle >= ganzEnde) return std::nullopt;
      t[stelle] = c;
      return fertig(t, stelle + 1);
    }
  } else if (zaehleZiffern(t, punkt + 1, static_cast<int>(t.size())) >= nachkomma_) {
    if (caret >= t.size()) return std::nullopt;
    t[caret] = c;
    return fertig(t, caret + 1);
  }
  t.insert(caret, c);
  if (!passt(t)) return std::nullopt;
  return fertig(t, caret + 1);
}

std::optional<Eingabe> Zahlenmaske::entferne(const Eingabe& vorher) const {
  const QString& t = vorher.text;
  if (vorher.laenge > 0 || vorher.anfang >= t.size() || t[vorher.anfang] != zeichen_.gruppe) return std::nullopt;
  QString rest = t;
  // Deleting the separator alone would be undone by the regrouping, so the digit behind it goes
  // too: "1,234" with caret 1 becomes "134".
  rest.remove(vorher.anfang, 2);
  int caret = vorher.anfang;
  rest = gruppiere(rest, caret);
  return Eingabe{rest, caret, 0};
}

}  // namespace varnelo::controls
