/*
 * Checks the codes of label rows before a print and words one line for each field whose code
 * fails. The group version walks the rows and keeps count of the places they take on the sheets,
 * the row version expands register copies and tests their fields, and codeHinweisMeldung joins the
 * lines into one message. The place count must match the print, or the lines name the wrong sheet
 * and position.
 */
#include "printing/model/Codehinweise.h"

#include <QStringList>
#include <algorithm>
#include <set>

#include "editor/model/Strichcode.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "platform/texte/Zeichentabelle.h"
#include "register/model/Registerserie.h"

namespace varnelo::printing {

namespace tn = platform::textnummer;

namespace {

// The label's text as the message quotes it: enough to find the label (its number comes with
// it), never a whole page of text; bytes that are no UTF-8 show as U+FFFD.
QString schildText(const PrintRow& zeile) {
  constexpr qsizetype hoechstens = 60;
  QStringList texte;
  for (const std::string& text : zeile.feldTexte)
    if (!text.empty()) texte << QString::fromStdString(text);
  QString text = texte.join(QLatin1Char(' '));
  if (text.size() <= hoechstens) return text;
  // One place is kept for the ellipsis: of 75 characters the first 59 stay, or 58 when the cut
  // would split a surrogate pair.
  qsizetype bis = hoechstens - 1;
  if (text[bis].isLowSurrogate()) --bis;  // never half a character
  return text.left(bis) + QChar(0x2026);
}

}  // namespace

std::vector<QString> codeHinweise(const PrintRow& zeile, int stelle, int p, editor::Codevorrat* codes) {
  std::vector<QString> hinweise;
  if (!zeile.aufkleber) return hinweise;
  const editor::AufkleberEintrag& a = *zeile.aufkleber;
  // Rows without a code leave here, before register copies are built for nothing.
  bool hatCode = false;
  for (int j = 0; j < a.genutzteFelder(); ++j) hatCode = hatCode || !a.Felder[j].Code.empty();
  if (!hatCode) return hinweise;
  // Register copies carry their own texts, so each copy's code is checked; a fault names the
  // field once.
  const std::vector<editor::AufkleberEintrag> kopien = zeile.registerAnzahl > 1
                                                           ? registerserie::registerKopien(zeile.registerDatei, a)
                                                           : std::vector<editor::AufkleberEintrag>{a};
  std::set<int> gemeldet;
  // A sheet without labels counts as one label, which keeps the division below from dividing by
  // zero.
  const int jeBogen = std::max(1, p);
  for (std::size_t k = 0; k < kopien.size(); ++k) {
    const editor::AufkleberEintrag& kopie = kopien[k];
    // With stelle 9 and 10 labels a sheet, the copy k = 4 has place 13, which is reported as sheet
    // 2, position 4.
    const int platz = stelle + static_cast<int>(k);
    for (int j = 0; j < kopie.genutzteFelder(); ++j) {
      if (gemeldet.count(j)) continue;
      const editor::Codefehler fehler = editor::pruefeFeldcode(kopie.Felder[j], codes);
      if (!fehler.meldung) continue;
      gemeldet.insert(j);
      hinweise.push_back(
          platform::setzeEin(platform::zeichenkette(tn::CodeOrt),
                             {QString::number(platz / jeBogen + 1), QString::number(platz % jeBogen + 1),
                              schildText(zeile), QString::number(j + 1), editor::codefehlerText(fehler)}));
    }
  }
  return hinweise;
}

std::vector<QString> codeHinweise(const PrintGroup& gruppe, int start, int p, editor::Codevorrat* codes) {
  std::vector<QString> alle;
  // A start below 1 counts as 1, and the 1-based position becomes a 0-based place.
  int stelle = std::max(1, start) - 1;
  for (const PrintRow& zeile : gruppe.zeilen) {
    std::vector<QString> hinweise = codeHinweise(zeile, stelle, p, codes);
    alle.insert(alle.end(), hinweise.begin(), hinweise.end());
    // A row takes one place for each register copy and at least one: from place 2, a row of 4
    // copies puts the next row at place 6.
    stelle += std::max(1, zeile.registerAnzahl);
  }
  return alle;
}

QString codeHinweisMeldung(const std::vector<QString>& zeilen) {
  if (zeilen.empty()) return {};
  QStringList liste;
  for (const QString& z : zeilen) liste << z;
  return platform::setzeEin(platform::zeichenkette(tn::CodesNichtGedruckt), {liste.join(QLatin1Char('\n'))});
}

}  // namespace varnelo::printing
