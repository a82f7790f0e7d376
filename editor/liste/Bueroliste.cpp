#include "editor/liste/Bueroliste.h"

#include "editor/liste/Exceldatum.h"
#include "editor/liste/Listengrenzen.h"

#include <QHash>
#include <QXmlStreamReader>
#include <algorithm>

namespace varnelo::editor {
namespace {

// Repeated empty rows and columns (an ODS sheet ends with a million of them) are only counted,
// never made; repeated ones with text count as the rows and cells they make.
constexpr qint64 maxZeilen = Listengrenzen::meisteZeilen;
constexpr qint64 maxSpalten = Listengrenzen::meisteSpalten;
constexpr qint64 maxZellen = Listengrenzen::meisteZellen;

const QString tabelleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString textNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString officeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");

bool ist(const QXmlStreamReader& r, const QString& ns, QLatin1StringView name) {
  return r.namespaceUri() == ns && r.name() == name;
}

qint64 wiederholung(const QXmlStreamReader& r, QLatin1StringView attribut) {
  bool ok = false;
  const qint64 n = r.attributes().value(tabelleNs, attribut).toLongLong(&ok);
  return ok && n > 0 ? n : 1;
}

// Rows as they are found, empty ones only counted until something follows them.
struct Zeilensammler {
  Tabelle& tabelle;
  // Runs of blanks an OpenDocument file writes as one element: together never more than the
  // file has bytes, as in any file an office writes. Without that bound, a few megabytes of
  // such elements would make gigabytes of text.
  qint64 leerzeichenRest = 0;
  qint64 leereZeilen = 0;
  qint64 zellen = 0;

  void zeile(std::vector<QString>&& inhalt, qint64 mal) {
    while (!inhalt.empty() && inhalt.back().isEmpty()) inhalt.pop_back();
    if (inhalt.empty()) {
      leereZeilen += mal;
      return;
    }
    // Checked before anything is made: a few bytes may claim a million rows.
    const qint64 vorher = static_cast<qint64>(tabelle.zeilen.size()) + leereZeilen;
    if (mal > maxZeilen - vorher) throw Grenzueberschreitung{Grenzueberschreitung::Zeilen};
    const qint64 breite = static_cast<qint64>(inhalt.size());
    if (breite > 0 && mal > (maxZellen - zellen) / breite) throw Grenzueberschreitung{Grenzueberschreitung::Zellen};
    tabelle.zeilen.resize(static_cast<std::size_t>(vorher));
    leereZeilen = 0;
    zellen += breite * mal;
    for (qint64 i = 0; i < mal; ++i) tabelle.zeilen.push_back(inhalt);
  }
};

void zelleAnfuegen(std::vector<QString>& zellen, qint64& leere, QString&& text, qint64 mal) {
  if (text.isEmpty()) {
    leere += mal;
    return;
  }
  const auto platz = [&] { return maxSpalten - static_cast<qint64>(zellen.size()); };
  zellen.resize(zellen.size() + static_cast<std::size_t>(std::min(leere, platz())));
  leere = 0;
  for (qint64 i = 0; i < mal && platz() > 0; ++i) zellen.push_back(text);
}

// --- OpenDocument ---------------------------------------------------------------------

// Spans in spans and groups of rows in groups go a few levels deep in any sheet an office
// writes; a file nesting them thousands deep is damaged and would overflow the stack.
constexpr int tiefsteVerschachtelung = 100;
bool zuTief(QXmlStreamReader& r, int tiefe) {
  if (tiefe <= tiefsteVerschachtelung) return false;
  r.raiseError(QStringLiteral("nested too deep"));
  return true;
}

// The text of a paragraph and what it contains, up to its end.
void leseAbsatz(QXmlStreamReader& r, QString& aus, qint64& leerzeichenRest, int tiefe = 1) {
  if (zuTief(r, tiefe)) return;
  while (!r.atEnd()) {
    const QXmlStreamReader::TokenType art = r.readNext();
    if (art == QXmlStreamReader::EndElement) return;
    if (art == QXmlStreamReader::Characters) {
      aus += r.text();
    } else if (art == QXmlStreamReader::StartElement) {
      if (ist(r, textNs, QLatin1StringView("s"))) {
        bool ok = false;
        const int n = r.attributes().value(textNs, QLatin1StringView("c")).toInt(&ok);
        const int leer = ok && n > 0 ? std::min(n, 1000) : 1;
        leerzeichenRest -= leer;
        if (leerzeichenRest < 0) {
          r.raiseError(QStringLiteral("too many blanks"));
          return;
        }
        aus += QString(leer, u' ');
        r.skipCurrentElement();
      } else if (ist(r, textNs, QLatin1StringView("tab"))) {
        aus += u'\t';
        r.skipCurrentElement();
      } else if (ist(r, textNs, QLatin1StringView("line-break"))) {
        aus += u'\n';
        r.skipCurrentElement();
      } else if (ist(r, officeNs, QLatin1StringView("annotation")) || ist(r, textNs, QLatin1StringView("note"))) {
        r.skipCurrentElement();  // a comment is not the cell's text
      } else {
        leseAbsatz(r, aus, leerzeichenRest, tiefe + 1);  // spans, links: their text counts
      }
    }
  }
}

QString leseOdsZelle(QXmlStreamReader& r, qint64& leerzeichenRest) {
  QString text;
  bool erster = true;
  while (r.readNextStartElement()) {
    if (ist(r, textNs, QLatin1StringView("p")) || ist(r, textNs, QLatin1StringView("h"))) {
      if (!erster) text += u'\n';
      erster = false;
      leseAbsatz(r, text, leerzeichenRest);
    } else {
      r.skipCurrentElement();
    }
  }
  return text;
}

void leseOdsZeilen(QXmlStreamReader& r, Zeilensammler& sammler, int tiefe = 1) {
  if (zuTief(r, tiefe)) return;
  while (r.readNextStartElement()) {
    if (ist(r, tabelleNs, QLatin1StringView("table-row"))) {
      const qint64 zeilen = wiederholung(r, QLatin1StringView("number-rows-repeated"));
      std::vector<QString> zellen;
      qint64 leere = 0;
      while (r.readNextStartElement()) {
        if (ist(r, tabelleNs, QLatin1StringView("table-cell")) ||
            ist(r, tabelleNs, QLatin1StringView("covered-table-cell"))) {
          const qint64 spalten = wiederholung(r, QLatin1StringView("number-columns-repeated"));
          zelleAnfuegen(zellen, leere, leseOdsZelle(r, sammler.leerzeichenRest), spalten);
        } else {
          r.skipCurrentElement();
        }
      }
      sammler.zeile(std::move(zellen), zeilen);
    } else if (ist(r, tabelleNs, QLatin1StringView("table-header-rows")) ||
               ist(r, tabelleNs, QLatin1StringView("table-rows")) ||
               ist(r, tabelleNs, QLatin1StringView("table-row-group"))) {
      leseOdsZeilen(r, sammler, tiefe + 1);
    } else {
      r.skipCurrentElement();
    }
  }
}

// --- Office Open XML ------------------------------------------------------------------

// Every text run below the element, up to its end; phonetic hints are left out.
QString leseOoxmlText(QXmlStreamReader& r) {
  QString text;
  int tiefe = 1;
  bool imText = false;
  while (tiefe > 0 && !r.atEnd()) {
    const QXmlStreamReader::TokenType art = r.readNext();
    if (art == QXmlStreamReader::StartElement) {
      if (r.name() == QLatin1StringView("rPh")) {
        r.skipCurrentElement();
        continue;
      }
      ++tiefe;
      imText = r.name() == QLatin1StringView("t");
    } else if (art == QXmlStreamReader::EndElement) {
      --tiefe;
      imText = false;
    } else if (art == QXmlStreamReader::Characters && imText) {
      text += r.text();
    }
  }
  return text;
}

std::vector<QString> leseGemeinsameTexte(const QByteArray& xml, bool& ok) {
  std::vector<QString> texte;
  QXmlStreamReader r(xml);
  while (!r.atEnd()) {
    if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1StringView("si")) continue;
    // Each text is one cell at least: more of them than cells make no list.
    if (static_cast<qint64>(texte.size()) >= maxZellen) throw Grenzueberschreitung{Grenzueberschreitung::Zellen};
    texte.push_back(leseOoxmlText(r));
  }
  ok = !r.hasError();
  return texte;
}

QString ersterBlattteil(const Zipmappe& mappe) {
  const std::optional<QByteArray> arbeitsmappe = mappe.teil("xl/workbook.xml");
  const std::optional<QByteArray> bezuege = mappe.teil("xl/_rels/workbook.xml.rels");
  if (!arbeitsmappe || !bezuege) return {};
  QString kennung;
  QXmlStreamReader r(*arbeitsmappe);
  while (!r.atEnd() && kennung.isEmpty()) {
    if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1StringView("sheet")) continue;
    for (const QXmlStreamAttribute& a : r.attributes())
      if (a.name() == QLatin1StringView("id") && a.namespaceUri().endsWith(QLatin1StringView("/relationships")))
        kennung = a.value().toString();
  }
  if (kennung.isEmpty()) return {};
  QXmlStreamReader b(*bezuege);
  while (!b.atEnd()) {
    if (b.readNext() != QXmlStreamReader::StartElement || b.name() != QLatin1StringView("Relationship")) continue;
    if (b.attributes().value(QLatin1StringView("Id")) != kennung) continue;
    const QString ziel = b.attributes().value(QLatin1StringView("Target")).toString();
    return ziel.startsWith(u'/') ? ziel.mid(1) : QStringLiteral("xl/") + ziel;
  }
  return {};
}

// "BC12" -> column 54 (0-based), or -1 without letters.
qint64 spalteDesBezugs(QStringView bezug) {
  qint64 spalte = 0;
  int buchstaben = 0;
  for (const QChar c : bezug) {
    if (c < u'A' || c > u'Z') break;
    spalte = spalte * 26 + (c.unicode() - u'A' + 1);
    if (++buchstaben > 3) return -1;
  }
  return buchstaben ? spalte - 1 : -1;
}

}  // namespace

Bueroformat bueroformat(const Zipmappe& mappe) {
  if (mappe.hat("xl/workbook.xml")) return Bueroformat::OfficeOpenXml;
  if (mappe.hat("content.xml")) {
    const std::optional<QByteArray> art = mappe.teil("mimetype");
    if (!art || art->trimmed() == "application/vnd.oasis.opendocument.spreadsheet") return Bueroformat::OpenDocument;
  }
  return Bueroformat::Keins;
}

bool leseOpenDocument(const Zipmappe& mappe, Tabelle& aus) {
  const std::optional<QByteArray> inhalt = mappe.teil("content.xml");
  if (!inhalt) return false;
  Tabelle tabelle;
  Zeilensammler sammler{tabelle, inhalt->size()};
  QXmlStreamReader r(*inhalt);
  bool gelesen = false;
  while (!r.atEnd()) {
    if (r.readNext() != QXmlStreamReader::StartElement || !ist(r, tabelleNs, QLatin1StringView("table"))) continue;
    // The first sheet is the list; the others are read only as far as the XML must be checked.
    if (gelesen) r.skipCurrentElement();
    else leseOdsZeilen(r, sammler);
    gelesen = true;
  }
  if (r.hasError()) return false;
  aus = std::move(tabelle);
  return true;
}

bool leseOfficeOpenXml(const Zipmappe& mappe, Tabelle& aus) {
  const QString blatt = ersterBlattteil(mappe);
  if (blatt.isEmpty()) return false;
  const std::optional<QByteArray> inhalt = mappe.teil(blatt.toUtf8().constData());
  if (!inhalt) return false;
  std::vector<QString> gemeinsam;
  if (mappe.hat("xl/sharedStrings.xml")) {
    const std::optional<QByteArray> texte = mappe.teil("xl/sharedStrings.xml");
    bool ok = false;
    if (texte) gemeinsam = leseGemeinsameTexte(*texte, ok);
    if (!ok) return false;
  }

  const Zahlformate formate = leseZahlformate(mappe.teil("xl/styles.xml"), mappe.teil("xl/workbook.xml"));

  Tabelle tabelle;
  qint64 zellen = 0;
  QXmlStreamReader r(*inhalt);
  while (!r.atEnd()) {
    if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1StringView("row")) continue;
    bool ok = false;
    qint64 nummer = r.attributes().value(QLatin1StringView("r")).toLongLong(&ok);
    if (!ok || nummer < 1) nummer = static_cast<qint64>(tabelle.zeilen.size()) + 1;
    // A row beyond the limit is refused once a cell of it holds text; empty ones say nothing.
    const bool jenseits = nummer > maxZeilen;
    std::vector<QString> leer;
    if (!jenseits && static_cast<qint64>(tabelle.zeilen.size()) < nummer)
      tabelle.zeilen.resize(static_cast<std::size_t>(nummer));
    std::vector<QString>& zeile = jenseits ? leer : tabelle.zeilen[static_cast<std::size_t>(nummer - 1)];
    while (r.readNextStartElement()) {
      if (r.name() != QLatin1StringView("c")) {
        r.skipCurrentElement();
        continue;
      }
      qint64 spalte = spalteDesBezugs(r.attributes().value(QLatin1StringView("r")));
      if (spalte < 0) spalte = static_cast<qint64>(zeile.size());
      const QString art = r.attributes().value(QLatin1StringView("t")).toString();
      const qsizetype stil = r.attributes().value(QLatin1StringView("s")).toLongLong();
      QString wert, inline_;
      while (r.readNextStartElement()) {
        if (r.name() == QLatin1StringView("v")) wert = r.readElementText();
        else if (r.name() == QLatin1StringView("is")) inline_ = leseOoxmlText(r);
        else r.skipCurrentElement();
      }
      QString text;
      if (art == QLatin1StringView("s")) {
        const qsizetype i = wert.toLongLong(&ok);
        if (!ok || i < 0 || i >= static_cast<qsizetype>(gemeinsam.size())) return false;
        text = gemeinsam[static_cast<std::size_t>(i)];
      } else if (art == QLatin1StringView("inlineStr")) {
        text = inline_;
      } else if (art.isEmpty() || art == QLatin1StringView("n")) {
        text = zahlAlsText(wert, formate.art(stil), formate.ab1904);  // a number, or a date shown as one
      } else {
        text = wert;  // formula results, truth values
      }
      if (text.isEmpty() || spalte >= maxSpalten) continue;
      if (jenseits) throw Grenzueberschreitung{Grenzueberschreitung::Zeilen};
      if (static_cast<qint64>(zeile.size()) <= spalte) {
        zellen += spalte + 1 - static_cast<qint64>(zeile.size());
        if (zellen > maxZellen) throw Grenzueberschreitung{Grenzueberschreitung::Zellen};
        zeile.resize(static_cast<std::size_t>(spalte + 1));
      }
      zeile[static_cast<std::size_t>(spalte)] = std::move(text);
    }
  }
  if (r.hasError()) return false;
  aus = std::move(tabelle);
  return true;
}

}  // namespace varnelo::editor
