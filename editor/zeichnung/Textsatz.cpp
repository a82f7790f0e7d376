#include "editor/zeichnung/Textsatz.h"

#include <algorithm>

namespace varnelo::editor {
namespace {

bool istUmbruch(QChar c) { return c == u'\r' || c == u'\n'; }

// Index behind the break that starts at i (CR LF is one break).
qsizetype hinterUmbruch(const QString& text, qsizetype i) {
  if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') return i + 2;
  return i + 1;
}

}  // namespace

std::vector<Textzeile> brecheZeilen(const QString& text, int grenze, const Zeichenbreite& breite) {
  std::vector<Textzeile> zeilen;
  Textzeile zeile;
  bool offen = false;
  qsizetype i = 0;
  while (i < text.size()) {
    QChar c = text[i];
    if (istUmbruch(c)) {
      zeilen.push_back(std::move(zeile));
      zeile = Textzeile{};
      offen = false;
      i = hinterUmbruch(text, i);
      continue;
    }
    if (c != u'\t') {
      const int b = breite(c);
      if (!zeile.text.isEmpty() && zeile.breite + b > grenze) {
        zeilen.push_back(std::move(zeile));
        zeile = Textzeile{};
      }
      zeile.text += c;
      zeile.breite += b;
    }
    offen = true;
    ++i;
  }
  if (offen) zeilen.push_back(std::move(zeile));
  return zeilen;
}

int zaehleZeilen(const QString& text, int grenze, int zeilenHoehe, int querMass, const Zeichenbreite& breite) {
  int n = 0;
  qsizetype i = 0;
  while (i < text.size()) {
    if (n > 0 && n * zeilenHoehe > querMass) break;
    int summe = 0;
    qsizetype letzteLuecke = -1;
    qsizetype weiter = text.size();
    for (qsizetype j = i; j < text.size(); ++j) {
      QChar c = text[j];
      if (istUmbruch(c)) {
        weiter = hinterUmbruch(text, j);
        break;
      }
      if (c == u'\t') {
        letzteLuecke = j;
        continue;
      }
      if (c == u' ') letzteLuecke = j;
      summe += breite(c);
      if (summe > grenze) {
        // The line ends after the last blank before the overflow; a line without one ends
        // after the character that overflowed.
        weiter = (letzteLuecke >= i && letzteLuecke < j) ? letzteLuecke + 1 : j + 1;
        break;
      }
    }
    ++n;
    i = weiter;
  }
  return n;
}

Textsatz setzeText(const QString& text, const Textbox& box, int l, const Zeichenbreite& breite) {
  Textsatz satz;
  const int L = box.links, T = box.oben, Wd = box.breite, Hd = box.hoehe;
  const int lauf = box.umbruch > 0 ? box.umbruch : (box.senkrecht ? Hd : Wd);
  const int quer = box.senkrecht ? Wd : Hd;
  const int n = zaehleZeilen(text, lauf - 10, l, quer, breite);
  satz.zeilenZahl = n;
  satz.clip = box.senkrecht ? QRect(L, T, Wd, Hd) : QRect(L, T, Wd + 3, Hd);

  // Where the first line's cell begins across the box. The block stands on the lower edge
  // (horizontal) or is centred across the box (vertical), placed by the count n. When that
  // puts the top of the first line outside the box (the count found more lines than are
  // drawn, or the lines are taller than the box), the block starts at the box's edge
  // instead: the first line is whole, and whatever does not fit is cut at the far side.
  int anfang;
  if (!box.senkrecht) anfang = std::max(T + Hd - n * l, T);
  else if (box.drehung == 0) anfang = std::max(L + Wd / 2 - (l * n) / 2, L);  // glyph tops face left
  else anfang = std::min(L + Wd / 2 + (l * n) / 2, L + Wd);                   // glyph tops face right

  std::vector<Textzeile> zeilen = brecheZeilen(text, lauf - 5, breite);
  for (int k = 0; k < static_cast<int>(zeilen.size()); ++k) {
    // Drawing stops once the running line position has passed the far edge.
    if (k * l > quer) break;
    Textzeile& z = zeilen[k];
    const int w = z.breite;
    if (!box.senkrecht) {
      if (box.ausrichtung == 2) z.x = L + Wd - 6 - w;
      else if (box.ausrichtung == 1) z.x = (2 * L + Wd - 5 - w) / 2 + 2;
      else z.x = L;
      z.y = anfang + k * l;
    } else if (box.drehung == 0) {
      z.x = anfang + k * l;
      if (box.ausrichtung == 2) z.y = T + w;
      else if (box.ausrichtung == 1) z.y = (2 * (T + Hd) + w - Hd) / 2;
      else z.y = T + Hd;
    } else {
      z.x = anfang - k * l;
      if (box.ausrichtung == 2) z.y = T + Hd - w;
      else if (box.ausrichtung == 1) z.y = (2 * T + Hd - w) / 2;
      else z.y = T;
    }
    satz.zeilen.push_back(std::move(z));
  }
  return satz;
}

}  // namespace varnelo::editor
