#include "editor/liste/Bueroliste.h"

#include "editor/liste/Exceldatum.h"
#include "editor/liste/Listengrenzen.h"

#include <QHash>
#include <QIODevice>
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
  const Zeilenziel& ziel;
  // Runs of blanks an OpenDocument file writes as one element: together never more than the
  // file has bytes, as in any file an office writes. Without that bound, a few megabytes of
  // such elements would make gigabytes of text.
  qint64 leerzeichenRest = 0;
  qint64 zeilen = 0;  // rows handed on or passed as empty
  qint64 leereZeilen = 0;
  qint64 zellen = 0;

  void zeile(std::vector<QString>&& inhalt, qint64 mal) {
    while (!inhalt.empty() && inhalt.back().isEmpty()) inhalt.pop_back();
    if (inhalt.empty()) {
      leereZeilen += mal;
      return;
    }
    // Checked before anything is made: a few bytes may claim a million rows.
    const qint64 vorher = zeilen + leereZeilen;
    if (mal > maxZeilen - vorher) throw Grenzueberschreitung{Grenzueberschreitung::Zeilen};
    const qint64 breite = static_cast<qint64>(inhalt.size());
    if (breite > 0 && mal > (maxZellen - zellen) / breite) throw Grenzueberschreitung{Grenzueberschreitung::Zellen};
    zeilen = vorher;
    leereZeilen = 0;
    zellen += breite * mal;
    for (qint64 i = 1; i < mal; ++i) ziel(++zeilen, std::vector<QString>(inhalt));
    ziel(++zeilen, std::move(inhalt));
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

bool leseGemeinsameTexte(QIODevice& xml, Textvorrat& texte) {
  QXmlStreamReader r(&xml);
  while (!r.atEnd()) {
    if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1StringView("si")) continue;
    // Each text is one cell at least: more of them than cells make no list.
    if (texte.anzahl() >= maxZellen) throw Grenzueberschreitung{Grenzueberschreitung::Zellen};
    texte.dazu(leseOoxmlText(r));
  }
  return !r.hasError();
}

// Reads what the XML reader left of the part, so that its checksum is compared: false for a
// damaged part.
bool bisZumEnde(Zipteil& teil) {
  char rest[4096];
  while (teil.read(rest, sizeof rest) > 0) {
  }
  return !teil.fehlerhaft();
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

Bueroliste::Bueroliste(int deskriptor) : mappe_(deskriptor) {
  if (!mappe_.offen()) return;
  if (mappe_.hat("xl/workbook.xml")) {
    format_ = Bueroformat::OfficeOpenXml;
  } else if (mappe_.hat("content.xml")) {
    const std::optional<QByteArray> art = mappe_.teil("mimetype");
    if (!art || art->trimmed() == "application/vnd.oasis.opendocument.spreadsheet") format_ = Bueroformat::OpenDocument;
  }
}

bool Bueroliste::durchlaufe(const Zeilenziel& ziel) {
  switch (format_) {
    case Bueroformat::OpenDocument:
      return leseOpenDocument(ziel);
    case Bueroformat::OfficeOpenXml:
      return leseOfficeOpenXml(ziel);
    case Bueroformat::Keins:
      break;
  }
  return false;
}

bool Bueroliste::leseOpenDocument(const Zeilenziel& ziel) {
  const std::unique_ptr<Zipteil> inhalt = mappe_.strom("content.xml");
  if (!inhalt) return false;
  Zeilensammler sammler{ziel, static_cast<qint64>(inhalt->groesse())};
  QXmlStreamReader r(inhalt.get());
  bool gelesen = false;
  while (!r.atEnd()) {
    if (r.readNext() != QXmlStreamReader::StartElement || !ist(r, tabelleNs, QLatin1StringView("table"))) continue;
    // The first sheet is the list; the others are read only as far as the XML must be checked.
    if (gelesen) r.skipCurrentElement();
    else leseOdsZeilen(r, sammler);
    gelesen = true;
  }
  return !r.hasError() && bisZumEnde(*inhalt);
}

bool Bueroliste::bereiteOfficeOpenXmlVor() {
  if (vorbereitet_) return true;
  blatt_ = ersterBlattteil(mappe_);
  if (blatt_.isEmpty() || !mappe_.hat(blatt_.toUtf8().constData())) return false;
  gemeinsam_.leeren();
  if (mappe_.hat("xl/sharedStrings.xml")) {
    const std::unique_ptr<Zipteil> texte = mappe_.strom("xl/sharedStrings.xml");
    if (!texte || !leseGemeinsameTexte(*texte, gemeinsam_) || !bisZumEnde(*texte)) return false;
  }
  formate_ = leseZahlformate(mappe_.teil("xl/styles.xml"), mappe_.teil("xl/workbook.xml"));
  vorbereitet_ = true;
  return true;
}

bool Bueroliste::leseOfficeOpenXml(const Zeilenziel& ziel) {
  if (!bereiteOfficeOpenXmlVor()) return false;
  const std::unique_ptr<Zipteil> inhalt = mappe_.strom(blatt_.toUtf8().constData());
  if (!inhalt) return false;
  qint64 zellen = 0;
  // The row being read: a row's cells are handed on once the next row begins. Rows come in
  // ascending order; a row whose number is the current one's adds to it, one with a smaller
  // number follows it.
  qint64 nummer = 0;
  std::vector<QString> zeile;
  auto reiche = [&] {
    if (nummer > 0 && nummer <= maxZeilen) ziel(nummer, std::move(zeile));
    zeile.clear();
  };
  QXmlStreamReader r(inhalt.get());
  while (!r.atEnd()) {
    if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1StringView("row")) continue;
    bool ok = false;
    qint64 neu = r.attributes().value(QLatin1StringView("r")).toLongLong(&ok);
    if (!ok || neu < 1) neu = nummer + 1;
    if (neu != nummer) {
      reiche();
      nummer = std::max(neu, nummer + 1);
    }
    // A row beyond the limit is refused once a cell of it holds text; empty ones say nothing.
    const bool jenseits = nummer > maxZeilen;
    while (r.readNextStartElement()) {
      if (r.name() != QLatin1StringView("c")) {
        r.skipCurrentElement();
        continue;
      }
      const QXmlStreamAttributes merkmale = r.attributes();
      qint64 spalte = spalteDesBezugs(merkmale.value(QLatin1StringView("r")));
      if (spalte < 0) spalte = static_cast<qint64>(zeile.size());
      const QStringView artWert = merkmale.value(QLatin1StringView("t"));
      enum class Zellart { Zahl, Gemeinsam, Eingebettet, Sonst };
      const Zellart art = artWert.isEmpty() || artWert == QLatin1StringView("n") ? Zellart::Zahl
                          : artWert == QLatin1StringView("s")                    ? Zellart::Gemeinsam
                          : artWert == QLatin1StringView("inlineStr")            ? Zellart::Eingebettet
                                                                                 : Zellart::Sonst;
      const qsizetype stil = merkmale.value(QLatin1StringView("s")).toLongLong();
      QString wert, inline_;
      while (r.readNextStartElement()) {
        if (r.name() == QLatin1StringView("v")) wert = r.readElementText();
        else if (r.name() == QLatin1StringView("is")) inline_ = leseOoxmlText(r);
        else r.skipCurrentElement();
      }
      QString text;
      switch (art) {
        case Zellart::Gemeinsam: {
          const qint64 i = wert.toLongLong(&ok);
          if (!ok || i < 0 || i >= gemeinsam_.anzahl()) return false;
          text = gemeinsam_.text(i);
          break;
        }
        case Zellart::Eingebettet:
          text = std::move(inline_);
          break;
        case Zellart::Zahl:
          text = zahlAlsText(wert, formate_.art(stil), formate_.ab1904);  // a number, or a date shown as one
          break;
        case Zellart::Sonst:
          text = std::move(wert);  // formula results, truth values
          break;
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
  if (r.hasError() || !bisZumEnde(*inhalt)) return false;
  reiche();
  return true;
}

}  // namespace varnelo::editor
