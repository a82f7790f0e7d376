#include "editor/model/Strichcode.h"

#include <zint.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

#include "editor/model/Codevorrat.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "platform/texte/Zeichentabelle.h"

namespace varnelo::editor {

namespace tn = platform::textnummer;

namespace {

std::atomic<std::uint64_t> kodiert{0};

struct Symbolfreigabe {
  void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

// A square code's dark modules as rectangles, read from the symbol's rows of modules (libzint
// keeps each row bit by bit, the lowest bit first): a run of dark modules in a row is one
// rectangle, which grows downwards while the rows below repeat it at the same columns. In
// modules, (0,0) the symbol's top-left corner. libzint's vector output covers the same modules
// but took a sixth of a batch print of QR labels to build.
void modulflaechen(const zint_symbol& symbol, QPainterPath& flaechen) {
  struct Lauf {
    int von, bis, oben;  // columns [von, bis), from row `oben`
  };
  auto dunkel = [&symbol](int zeile, int spalte) {
    return ((symbol.encoded_data[zeile][spalte >> 3] >> (spalte & 7)) & 1) != 0;
  };
  std::vector<Lauf> offen, weiter;
  auto schliesse = [&flaechen](const Lauf& l, int unten) {
    flaechen.addRect(QRectF(l.von, l.oben, l.bis - l.von, unten - l.oben));
  };
  for (int zeile = 0; zeile < symbol.rows; ++zeile) {
    weiter.clear();
    std::size_t k = 0;  // the open runs and this row's runs both go left to right
    for (int spalte = 0; spalte < symbol.width;) {
      if (!dunkel(zeile, spalte)) {
        ++spalte;
        continue;
      }
      const int von = spalte;
      while (spalte < symbol.width && dunkel(zeile, spalte)) ++spalte;
      while (k < offen.size() && offen[k].von < von) schliesse(offen[k++], zeile);
      if (k < offen.size() && offen[k].von == von && offen[k].bis == spalte) weiter.push_back(offen[k++]);
      else weiter.push_back({von, spalte, zeile});
    }
    while (k < offen.size()) schliesse(offen[k++], zeile);
    std::swap(offen, weiter);
  }
  for (const Lauf& l : offen) schliesse(l, symbol.rows);
}

int symbologie(Codeart art) {
  switch (art) {
    case Codeart::QR:
      return BARCODE_QRCODE;
    case Codeart::DataMatrix:
      return BARCODE_DATAMATRIX;
    case Codeart::Code128:
      return BARCODE_CODE128;
    case Codeart::EAN13:
      return BARCODE_EANX;
  }
  return BARCODE_QRCODE;
}

// The check digit of the first twelve digits: weights 1 and 3 alternating from the left.
int eanPruefziffer(const std::string& ziffern) {
  int summe = 0;
  for (int i = 0; i < 12; ++i) summe += (ziffern[static_cast<std::size_t>(i)] - '0') * (i % 2 == 0 ? 1 : 3);
  return (10 - summe % 10) % 10;
}

// EAN-13 takes twelve digits (the check digit is added) or thirteen with a right check
// digit; the encoder would quietly take fewer digits as an EAN-8 or pad them with zeros.
Codefehler pruefeEan(const std::string& text) {
  const bool ziffern = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!ziffern || (text.size() != 12 && text.size() != 13)) return {tn::CodeNurZiffern, {}};
  const int pruef = eanPruefziffer(text);
  if (text.size() == 13 && text[12] - '0' != pruef) return {tn::CodePruefziffer, QString::number(pruef)};
  return {};
}

int qrStufe(char stufe) {
  switch (stufe) {
    case 'L':
      return 1;
    case 'M':
      return 2;
    case 'Q':
      return 3;
    case 'H':
      return 4;
    default:
      return 0;
  }
}

}  // namespace

std::optional<Codeangabe> leseCodeangabe(const std::string& text) {
  if (text == "DataMatrix") return Codeangabe{Codeart::DataMatrix, 0};
  if (text == "Code128") return Codeangabe{Codeart::Code128, 0};
  if (text == "EAN13") return Codeangabe{Codeart::EAN13, 0};
  if (text == "QR") return Codeangabe{Codeart::QR, 0};
  if (text.size() == 4 && text.compare(0, 3, "QR:") == 0 && qrStufe(text[3]) != 0)
    return Codeangabe{Codeart::QR, text[3]};
  return std::nullopt;
}

std::string schreibeCodeangabe(const Codeangabe& angabe) {
  switch (angabe.art) {
    case Codeart::QR:
      return angabe.stufe ? std::string("QR:") + angabe.stufe : std::string("QR");
    case Codeart::DataMatrix:
      return "DataMatrix";
    case Codeart::Code128:
      return "Code128";
    case Codeart::EAN13:
      return "EAN13";
  }
  return {};
}

QString codeartName(Codeart art) {
  switch (art) {
    case Codeart::QR:
      return QStringLiteral("QR-Code");
    case Codeart::DataMatrix:
      return QStringLiteral("DataMatrix");
    case Codeart::Code128:
      return QStringLiteral("Code 128");
    case Codeart::EAN13:
      return QStringLiteral("EAN-13");
  }
  return {};
}

bool istFlaechencode(Codeart art) { return art == Codeart::QR || art == Codeart::DataMatrix; }

Ruhezone ruhezone(Codeart art) {
  switch (art) {
    case Codeart::QR:
      return {4, 4, 4, 4};
    case Codeart::DataMatrix:
      return {1, 1, 1, 1};
    case Codeart::Code128:
      return {10, 10, 0, 0};
    case Codeart::EAN13:
      return {11, 7, 0, 0};
  }
  return {};
}

double kleinstesModul(Codeart art) { return istFlaechencode(art) ? 0.2 : 0.19; }

Codeergebnis kodiere(const Codeangabe& angabe, const std::string& text) {
  Codeergebnis ergebnis;
  if (text.empty()) return ergebnis;
  if (angabe.art == Codeart::EAN13) {
    ergebnis.fehler = pruefeEan(text);
    if (ergebnis.fehler.meldung) return ergebnis;
  }
  std::unique_ptr<zint_symbol, Symbolfreigabe> symbol(ZBarcode_Create());
  if (!symbol) {
    ergebnis.fehler = {tn::CodeZuLang, {}};
    return ergebnis;
  }
  symbol->symbology = symbologie(angabe.art);
  symbol->input_mode = angabe.art == Codeart::EAN13 ? DATA_MODE : UNICODE_MODE;
  // The quiet zone is laid around the shapes when drawing, so that it is the same for every
  // kind and counts into the box.
  symbol->output_options = BARCODE_NO_QUIET_ZONES;
  symbol->whitespace_width = 0;
  symbol->whitespace_height = 0;
  symbol->border_width = 0;
  // An EAN-13 carries its digits underneath, which a reader of the label and a cashier's
  // scanner user expect; libzint lays them out.
  const bool mitSchrift = angabe.art == Codeart::EAN13;
  symbol->show_hrt = mitSchrift ? 1 : 0;
  symbol->guard_descent = 0;
  symbol->scale = 1;
  if (angabe.art == Codeart::QR) symbol->option_1 = qrStufe(angabe.stufe) ? qrStufe(angabe.stufe) : -1;
  if (angabe.art == Codeart::DataMatrix) symbol->option_3 = DM_SQUARE;
  // A check digit typed with the twelve digits was checked above; the encoder adds its own.
  const std::string eingabe = angabe.art == Codeart::EAN13 ? text.substr(0, 12) : text;
  kodiert.fetch_add(1, std::memory_order_relaxed);
  const int rc = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(eingabe.data()),
                                 static_cast<int>(eingabe.size()));
  if (rc >= ZINT_ERROR) {
    ergebnis.fehler = {rc == ZINT_ERROR_TOO_LONG ? tn::CodeZuLang : tn::CodeFalscheZeichen, {}};
    return ergebnis;
  }
  if (istFlaechencode(angabe.art)) {
    if (symbol->width <= 0 || symbol->rows <= 0 || symbol->rows > 200 || symbol->width > 144 * 8) {
      ergebnis.fehler = {tn::CodeFalscheZeichen, {}};
      return ergebnis;
    }
    Codeform form;
    form.flaechencode = true;
    form.ruhe = ruhezone(angabe.art);
    form.breite = symbol->width;
    form.hoehe = symbol->rows;
    form.flaechen.setFillRule(Qt::WindingFill);
    modulflaechen(*symbol, form.flaechen);
    ergebnis.form = std::move(form);
    return ergebnis;
  }
  if (ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector || symbol->width <= 0) {
    ergebnis.fehler = {tn::CodeFalscheZeichen, {}};
    return ergebnis;
  }
  const zint_vector& v = *symbol->vector;
  Codeform form;
  form.flaechencode = istFlaechencode(angabe.art);
  form.ruhe = ruhezone(angabe.art);
  // With its text the symbol keeps room left of the bars for the first digit: the bars' own
  // extent gives the module and the symbol's left edge.
  double links = 0, rechts = v.width, fuss = v.height;
  if (mitSchrift) {
    links = v.width;
    rechts = 0;
    fuss = 0;
    for (const zint_vector_rect* r = v.rectangles; r; r = r->next) {
      if (r->colour == 8) continue;
      links = std::min<double>(links, r->x);
      rechts = std::max<double>(rechts, r->x + r->width);
    }
    // The foot of the ordinary bars: the shortest dark bar's.
    fuss = v.height;
    for (const zint_vector_rect* r = v.rectangles; r; r = r->next)
      if (r->colour != 8) fuss = std::min<double>(fuss, r->y + r->height);
  }
  // One module in the encoder's units; bar codes are laid out over a height of 1.
  const double modul = (rechts - links) / symbol->width;
  const double hoch = form.flaechencode ? modul : fuss;
  if (modul <= 0 || hoch <= 0) {
    ergebnis.fehler = {tn::CodeFalscheZeichen, {}};
    return ergebnis;
  }
  form.breite = symbol->width;
  form.hoehe = form.flaechencode ? v.height / modul : 1.0;
  form.flaechen.setFillRule(Qt::WindingFill);
  for (const zint_vector_rect* r = v.rectangles; r; r = r->next) {
    // Rectangles in the background colour (white) are gaps the dark shapes already leave.
    if (r->colour == 8) continue;
    const double x = (r->x - links) / modul;
    const double unten = std::min<double>(r->y + r->height, fuss);
    form.flaechen.addRect(QRectF(x, r->y / hoch, r->width / modul, (unten - r->y) / hoch));
    if (r->y + r->height > fuss)
      form.unterlaengen.addRect(QRectF(x, 0, r->width / modul, (r->y + r->height - fuss) / modul));
  }
  if (mitSchrift) {
    for (const zint_vector_string* t = v.strings; t; t = t->next)
      form.schrift.push_back({QString::fromUtf8(reinterpret_cast<const char*>(t->text), t->length),
                              (t->x - links) / modul, (t->y - fuss) / modul, t->fsize / modul, t->halign});
    form.schriftHoehe = (v.height - fuss) / modul;
  }
  for (const zint_vector_circle* c = v.circles; c; c = c->next) {
    if (c->colour) continue;
    const double d = c->diameter / modul;
    form.flaechen.addEllipse(QPointF(c->x / modul, c->y / hoch), d / 2, d / 2);
  }
  for (const zint_vector_hexagon* h = v.hexagons; h; h = h->next) {
    // A hexagon of the given diameter around its centre, point up (turned by its rotation).
    const double radius = h->diameter / modul / 2;
    QPolygonF ecken;
    for (int k = 0; k < 6; ++k) {
      const double winkel = (k * 60.0 + 90.0 + h->rotation) * M_PI / 180.0;
      ecken << QPointF(h->x / modul + radius * std::cos(winkel), h->y / hoch - radius * std::sin(winkel));
    }
    form.flaechen.addPolygon(ecken);
    form.flaechen.closeSubpath();
  }
  ergebnis.form = std::move(form);
  return ergebnis;
}

std::uint64_t kodierungen() { return kodiert.load(std::memory_order_relaxed); }

double modulgroesse(const Codeform& form, double breite, double hoehe) {
  if (breite <= 0 || hoehe <= 0 || form.gesamtBreite() <= 0) return 0;
  if (!form.flaechencode) return breite / form.gesamtBreite();
  return std::min(breite / form.gesamtBreite(), hoehe / form.gesamtHoehe());
}

std::string codetext(const FeldEintrag& feld) {
  if (feld.Typ == FeldTyp::Jahreszahl && feld.JahrKurz == 1)
    return feld.Text.size() > 2 ? feld.Text.substr(2) : std::string();
  // One line-break form in the code: a text from a list (LF) and the same text typed (CR LF)
  // must give the same code, which a reader hands on as it is.
  std::string text;
  text.reserve(feld.Text.size());
  for (std::size_t i = 0; i < feld.Text.size(); ++i) {
    const char c = feld.Text[i];
    if (c == '\r') {
      text += '\n';
      if (i + 1 < feld.Text.size() && feld.Text[i + 1] == '\n') ++i;
    } else {
      text += c;
    }
  }
  return text;
}

double modulImFeld(const Codeform& form, const FeldEintrag& feld) {
  // A vertical field turns its code with its text, so the code runs along the field.
  double breite = feld.W - 2, hoehe = feld.H - 2;
  if (feld.Senkrecht == 1) std::swap(breite, hoehe);
  return modulgroesse(form, breite, hoehe);
}

Codefehler pruefeCode(const Codeangabe& angabe, const std::string& text, const FeldEintrag& feld) {
  const Codeergebnis ergebnis = kodiere(angabe, text);
  if (!ergebnis.form) return ergebnis.fehler;
  return pruefeGroesse(*ergebnis.form, angabe.art, feld);
}

Codefehler pruefeGroesse(const Codeform& form, Codeart art, const FeldEintrag& feld) {
  const double modul = modulImFeld(form, feld);
  const double kleinst = kleinstesModul(art);
  if (modul < kleinst) return {tn::CodeZuKlein, QString::number(kleinst, 'f', 2).replace('.', ',')};
  return {};
}

Codefehler pruefeFeldcode(const FeldEintrag& feld, Codevorrat* vorrat) {
  if (feld.Code.empty() || feld.Typ == FeldTyp::Bild) return {};
  const std::optional<Codeangabe> angabe = leseCodeangabe(feld.Code);
  if (!angabe) return {tn::CodeartUnbekannt, QString::fromStdString(feld.Code)};
  if (!vorrat) return pruefeCode(*angabe, codetext(feld), feld);
  const std::shared_ptr<const Codeergebnis> ergebnis = vorrat->vormerken(*angabe, codetext(feld));
  if (!ergebnis->form) return ergebnis->fehler;
  return pruefeGroesse(*ergebnis->form, angabe->art, feld);
}

QString codefehlerText(const Codefehler& fehler) {
  if (!fehler.meldung) return {};
  return platform::setzeEin(platform::zeichenkette(fehler.meldung), QStringList{fehler.einsetzen});
}

}  // namespace varnelo::editor
