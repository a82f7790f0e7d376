#include "editor/liste/Bueroliste.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <climits>
#include <new>
#include <string>
#include <string_view>

#include "editor/liste/Exceldatum.h"
#include "editor/liste/Listengrenzen.h"
#include "editor/liste/Xmlleser.h"

namespace varnelo::editor {
namespace {

// Repeated empty rows and columns (an ODS sheet ends with a million of them) are only counted,
// never made; repeated ones with text count as the rows and cells they make.
constexpr qint64 maxZeilen = Listengrenzen::meisteZeilen;
constexpr qint64 maxSpalten = Listengrenzen::meisteSpalten;
constexpr qint64 maxZellen = Listengrenzen::meisteZellen;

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

constexpr std::string_view tabelleNs = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view textNs = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view officeNs = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";

// Spans in spans and groups of rows in groups go a few levels deep in any sheet an office
// writes; a file nesting them thousands deep is damaged.
constexpr int tiefsteVerschachtelung = 100;

// The names of content.xml the reader looks for, with their namespaces.
std::string tabellenname(std::string_view lokal) { return Xmlleser::name(tabelleNs, lokal); }
std::string textname(std::string_view lokal) { return Xmlleser::name(textNs, lokal); }
struct OdsNamen {
  std::string tabelle = tabellenname("table"), zeile = tabellenname("table-row"),
              kopfzeilen = tabellenname("table-header-rows"), zeilen = tabellenname("table-rows"),
              zeilengruppe = tabellenname("table-row-group"), zelle = tabellenname("table-cell"),
              verdeckteZelle = tabellenname("covered-table-cell"),
              zeilenWiederholt = tabellenname("number-rows-repeated"),
              spaltenWiederholt = tabellenname("number-columns-repeated"), absatz = textname("p"),
              ueberschrift = textname("h"), leerzeichen = textname("s"), anzahl = textname("c"),
              tabulator = textname("tab"), umbruch = textname("line-break"), notiz = textname("note"),
              anmerkung = Xmlleser::name(officeNs, "annotation");
};
const OdsNamen n_;

// The first sheet of content.xml; the others are read only as far as the XML must be checked.
class OdsLeser final : public Xmlleser {
 public:
  explicit OdsLeser(Zeilensammler& sammler) : sammler_(sammler) {}

 protected:
  void anfang(std::string_view name, const char** merkmale) override {
    switch (ort_) {
      case Ort::Aussen:
        if (name != n_.tabelle) return;
        if (gelesen_) {
          ueberspringe();
        } else {
          gelesen_ = true;
          ort_ = Ort::Tabelle;
          gruppen_ = 1;
        }
        return;
      case Ort::Tabelle:
        if (name == n_.zeile) {
          ort_ = Ort::Zeile;
          zeilenMal_ = wiederholung(merkmale, n_.zeilenWiederholt);
          zellen_.clear();
          leere_ = 0;
        } else if (name == n_.kopfzeilen || name == n_.zeilen || name == n_.zeilengruppe) {
          if (++gruppen_ > tiefsteVerschachtelung) verwirf();
        } else {
          ueberspringe();
        }
        return;
      case Ort::Zeile:
        if (name == n_.zelle || name == n_.verdeckteZelle) {
          ort_ = Ort::Zelle;
          spaltenMal_ = wiederholung(merkmale, n_.spaltenWiederholt);
          zelltext_.clear();
          ersterAbsatz_ = true;
        } else {
          ueberspringe();
        }
        return;
      case Ort::Zelle:
        if (name == n_.absatz || name == n_.ueberschrift) {
          if (!ersterAbsatz_) zelltext_ += '\n';
          ersterAbsatz_ = false;
          ort_ = Ort::Absatz;
          absatz_ = 1;
        } else {
          ueberspringe();
        }
        return;
      case Ort::Absatz:
        imAbsatz(name, merkmale);
        return;
    }
  }

  void ende() override {
    switch (ort_) {
      case Ort::Aussen:
        return;
      case Ort::Tabelle:
        if (--gruppen_ == 0) ort_ = Ort::Aussen;
        return;
      case Ort::Zeile:
        ort_ = Ort::Tabelle;
        sammler_.zeile(std::move(zellen_), zeilenMal_);
        zellen_.clear();
        return;
      case Ort::Zelle:
        ort_ = Ort::Zeile;
        zelleAnfuegen(zellen_, leere_, QString::fromUtf8(zelltext_.data(), static_cast<qsizetype>(zelltext_.size())),
                      spaltenMal_);
        return;
      case Ort::Absatz:
        if (--absatz_ == 0) ort_ = Ort::Zelle;
        return;
    }
  }

  void text(std::string_view stueck) override {
    if (ort_ == Ort::Absatz) zelltext_.append(stueck);
  }

 private:
  // Within a paragraph: blanks, tabs and breaks as their characters, spans and links by their
  // text, a comment not at all.
  void imAbsatz(std::string_view name, const char** merkmale) {
    if (name == n_.leerzeichen) {
      qint64 n = 0;
      const bool ok = ganzzahl(merkmal(merkmale, n_.anzahl), n) && n >= INT_MIN && n <= INT_MAX;
      const qint64 leer = ok && n > 0 ? std::min<qint64>(n, 1000) : 1;
      sammler_.leerzeichenRest -= leer;
      if (sammler_.leerzeichenRest < 0) {
        verwirf();
        return;
      }
      zelltext_.append(static_cast<std::size_t>(leer), ' ');
      ueberspringe();
    } else if (name == n_.tabulator) {
      zelltext_ += '\t';
      ueberspringe();
    } else if (name == n_.umbruch) {
      zelltext_ += '\n';
      ueberspringe();
    } else if (name == n_.anmerkung || name == n_.notiz) {
      ueberspringe();
    } else if (++absatz_ > tiefsteVerschachtelung) {
      verwirf();
    }
  }

  static qint64 wiederholung(const char** merkmale, const std::string& name) {
    qint64 n = 0;
    return ganzzahl(merkmal(merkmale, name), n) && n > 0 ? n : 1;
  }

  enum class Ort { Aussen, Tabelle, Zeile, Zelle, Absatz };
  Zeilensammler& sammler_;
  Ort ort_ = Ort::Aussen;
  bool gelesen_ = false;  // the first sheet began
  int gruppen_ = 0;       // the sheet and the groups of rows open in it
  int absatz_ = 0;        // the paragraph and the spans open in it
  qint64 zeilenMal_ = 1, spaltenMal_ = 1, leere_ = 0;
  std::vector<QString> zellen_;
  std::string zelltext_;
  bool ersterAbsatz_ = true;
};

// --- Office Open XML ------------------------------------------------------------------

// Every text run below an element, up to its end; phonetic hints are left out. Names are taken
// without their namespace.
struct Ooxmltext {
  std::string text;
  long tiefe = 0;
  bool imText = false;

  void beginne() {
    text.clear();
    tiefe = 1;
    imText = false;
  }
  // False for an element to pass over.
  bool anfang(std::string_view lokal) {
    if (lokal == "rPh") return false;
    ++tiefe;
    imText = lokal == "t";
    return true;
  }
  // True at the end of the element it began in.
  bool ende() {
    imText = false;
    return --tiefe == 0;
  }
  void dazu(std::string_view stueck) {
    if (imText) text.append(stueck);
  }
};

class GemeinsameTexte final : public Xmlleser {
 public:
  explicit GemeinsameTexte(Textvorrat& texte) : texte_(texte) {}

 protected:
  void anfang(std::string_view name, const char**) override {
    if (imText_) {
      if (!text_.anfang(lokal(name))) ueberspringe();
    } else if (lokal(name) == "si") {
      // Each text is one cell at least: more of them than cells make no list.
      if (texte_.anzahl() >= maxZellen) throw Grenzueberschreitung{Grenzueberschreitung::Zellen};
      text_.beginne();
      imText_ = true;
    }
  }
  void ende() override {
    if (imText_ && text_.ende()) {
      imText_ = false;
      texte_.dazu(text_.text);
    }
  }
  void text(std::string_view stueck) override {
    if (imText_) text_.dazu(stueck);
  }

 private:
  Textvorrat& texte_;
  Ooxmltext text_;
  bool imText_ = false;
};

// "BC12" -> column 54 (0-based), or -1 without letters.
qint64 spalteDesBezugs(const char* bezug) {
  qint64 spalte = 0;
  int buchstaben = 0;
  for (; bezug && *bezug >= 'A' && *bezug <= 'Z'; ++bezug) {
    spalte = spalte * 26 + (*bezug - 'A' + 1);
    if (++buchstaben > 3) return -1;
  }
  return buchstaben ? spalte - 1 : -1;
}

// The rows of a sheet part. A row's cells are handed on once the next row begins. Rows come in
// ascending order; a row whose number is the current one's adds to it, one with a smaller
// number follows it.
class Blattleser final : public Xmlleser {
 public:
  Blattleser(const Zeilenziel& ziel, Textvorrat& gemeinsam, const Zahlformate& formate)
      : ziel_(ziel), gemeinsam_(gemeinsam), formate_(formate) {}

  // The last row, once the part is read whole.
  void reiche() {
    if (nummer_ > 0 && nummer_ <= maxZeilen) ziel_(nummer_, std::move(zeile_));
    zeile_.clear();
  }

 protected:
  void anfang(std::string_view name, const char** merkmale) override {
    switch (ort_) {
      case Ort::Aussen:
        if (lokal(name) == "row") beginneZeile(merkmale);
        return;
      case Ort::Zeile:
        if (lokal(name) == "c") beginneZelle(merkmale);
        else ueberspringe();
        return;
      case Ort::Zelle:
        if (lokal(name) == "v") {
          wert_.clear();
          ort_ = Ort::Wert;
        } else if (lokal(name) == "is") {
          eingebettet_.beginne();
          ort_ = Ort::Eingebettet;
        } else {
          ueberspringe();
        }
        return;
      case Ort::Wert:
        verwirf();  // a value holds text only
        return;
      case Ort::Eingebettet:
        if (!eingebettet_.anfang(lokal(name))) ueberspringe();
        return;
    }
  }

  void ende() override {
    switch (ort_) {
      case Ort::Aussen:
        return;
      case Ort::Zeile:
        ort_ = Ort::Aussen;
        return;
      case Ort::Zelle:
        ort_ = Ort::Zeile;
        beendeZelle();
        return;
      case Ort::Wert:
        ort_ = Ort::Zelle;
        return;
      case Ort::Eingebettet:
        if (eingebettet_.ende()) ort_ = Ort::Zelle;
        return;
    }
  }

  void text(std::string_view stueck) override {
    if (ort_ == Ort::Wert) wert_.append(stueck);
    else if (ort_ == Ort::Eingebettet) eingebettet_.dazu(stueck);
  }

 private:
  void beginneZeile(const char** merkmale) {
    qint64 neu = 0;
    if (!ganzzahl(merkmal(merkmale, "r"), neu) || neu < 1) neu = nummer_ + 1;
    if (neu != nummer_) {
      reiche();
      nummer_ = std::max(neu, nummer_ + 1);
    }
    // A row beyond the limit is refused once a cell of it holds text; empty ones say nothing.
    jenseits_ = nummer_ > maxZeilen;
    ort_ = Ort::Zeile;
  }

  void beginneZelle(const char** merkmale) {
    spalte_ = spalteDesBezugs(merkmal(merkmale, "r"));
    if (spalte_ < 0) spalte_ = static_cast<qint64>(zeile_.size());
    const std::string_view art = [&] {
      const char* t = merkmal(merkmale, "t");
      return t ? std::string_view(t) : std::string_view();
    }();
    art_ = art.empty() || art == "n" ? Zellart::Zahl
           : art == "s"              ? Zellart::Gemeinsam
           : art == "inlineStr"      ? Zellart::Eingebettet
                                     : Zellart::Sonst;
    qint64 stil = 0;
    stil_ = ganzzahl(merkmal(merkmale, "s"), stil) ? static_cast<qsizetype>(stil) : 0;
    wert_.clear();
    eingebettet_.text.clear();
    ort_ = Ort::Zelle;
  }

  void beendeZelle() {
    const auto utf8 = [](const std::string& s) {
      return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    };
    QString text;
    switch (art_) {
      case Zellart::Gemeinsam: {
        qint64 i = 0;
        if (!ganzzahl(wert_.c_str(), i) || i < 0 || i >= gemeinsam_.anzahl()) {
          verwirf();
          return;
        }
        text = gemeinsam_.text(i);
        break;
      }
      case Zellart::Eingebettet:
        text = utf8(eingebettet_.text);
        break;
      case Zellart::Zahl:
        text = zahlAlsText(utf8(wert_), formate_.art(stil_), formate_.ab1904);  // a number, or a date shown as one
        break;
      case Zellart::Sonst:
        text = utf8(wert_);  // formula results, truth values
        break;
    }
    if (text.isEmpty() || spalte_ >= maxSpalten) return;
    if (jenseits_) throw Grenzueberschreitung{Grenzueberschreitung::Zeilen};
    if (static_cast<qint64>(zeile_.size()) <= spalte_) {
      zellen_ += spalte_ + 1 - static_cast<qint64>(zeile_.size());
      if (zellen_ > maxZellen) throw Grenzueberschreitung{Grenzueberschreitung::Zellen};
      zeile_.resize(static_cast<std::size_t>(spalte_ + 1));
    }
    zeile_[static_cast<std::size_t>(spalte_)] = std::move(text);
  }

  enum class Ort { Aussen, Zeile, Zelle, Wert, Eingebettet };
  enum class Zellart { Zahl, Gemeinsam, Eingebettet, Sonst };
  const Zeilenziel& ziel_;
  Textvorrat& gemeinsam_;
  const Zahlformate& formate_;
  Ort ort_ = Ort::Aussen;
  qint64 nummer_ = 0, zellen_ = 0;
  bool jenseits_ = false;
  std::vector<QString> zeile_;
  // The cell being read.
  qint64 spalte_ = 0;
  Zellart art_ = Zellart::Zahl;
  qsizetype stil_ = 0;
  std::string wert_;
  Ooxmltext eingebettet_;
};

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

// U+0001 is no character of XML: it never stands in a cell read from a sheet.
constexpr char16_t abschrifttrenner = u'\x01';

bool Bueroliste::durchlaufe(const Zeilenziel& ziel) {
  if (abgeschrieben_) {
    gibAbschriftWieder(ziel);
    return true;
  }
  abschrift_.leeren();
  bool abschreiben = true;
  QString zeile;
  const Zeilenziel abschreibend = [&](qint64 nummer, std::vector<QString>&& zellen) {
    if (abschreiben) {
      zeile.setNum(nummer);
      for (const QString& z : zellen) {
        zeile += abschrifttrenner;
        zeile += z;
      }
      try {
        abschreiben = zeile.count(abschrifttrenner) == static_cast<qsizetype>(zellen.size());
        if (abschreiben) abschrift_.dazu(zeile.toStdString());
      } catch (const std::bad_alloc&) {
        abschreiben = false;  // no room for the copy: later runs read the sheet again
      }
    }
    ziel(nummer, std::move(zellen));
  };
  bool gelesen = false;
  try {
    switch (format_) {
      case Bueroformat::OpenDocument:
        gelesen = leseOpenDocument(abschreibend);
        break;
      case Bueroformat::OfficeOpenXml:
        gelesen = leseOfficeOpenXml(abschreibend);
        break;
      case Bueroformat::Keins:
        break;
    }
  } catch (...) {
    abschrift_.leeren();
    throw;
  }
  abgeschrieben_ = gelesen && abschreiben;
  if (!abgeschrieben_) abschrift_.leeren();
  return gelesen;
}

void Bueroliste::gibAbschriftWieder(const Zeilenziel& ziel) {
  for (qint64 i = 0; i < abschrift_.anzahl(); ++i) {
    const QString zeile = abschrift_.text(i);
    const QList<QStringView> teile = QStringView(zeile).split(abschrifttrenner);
    std::vector<QString> zellen;
    zellen.reserve(static_cast<std::size_t>(teile.size() - 1));
    for (qsizetype k = 1; k < teile.size(); ++k) zellen.push_back(teile[k].toString());
    ziel(teile[0].toLongLong(), std::move(zellen));
  }
}

bool Bueroliste::leseOpenDocument(const Zeilenziel& ziel) {
  const std::unique_ptr<Zipteil> inhalt = mappe_.strom("content.xml");
  if (!inhalt) return false;
  Zeilensammler sammler{ziel, static_cast<qint64>(inhalt->groesse())};
  OdsLeser leser(sammler);
  return leser.lies(*inhalt);
}

bool Bueroliste::bereiteOfficeOpenXmlVor() {
  if (vorbereitet_) return true;
  blatt_ = ersterBlattteil(mappe_);
  if (blatt_.isEmpty() || !mappe_.hat(blatt_.toUtf8().constData())) return false;
  gemeinsam_.leeren();
  if (mappe_.hat("xl/sharedStrings.xml")) {
    const std::unique_ptr<Zipteil> texte = mappe_.strom("xl/sharedStrings.xml");
    GemeinsameTexte leser(gemeinsam_);
    if (!texte || !leser.lies(*texte)) return false;
  }
  formate_ = leseZahlformate(mappe_.teil("xl/styles.xml"), mappe_.teil("xl/workbook.xml"));
  vorbereitet_ = true;
  return true;
}

bool Bueroliste::leseOfficeOpenXml(const Zeilenziel& ziel) {
  if (!bereiteOfficeOpenXmlVor()) return false;
  const std::unique_ptr<Zipteil> inhalt = mappe_.strom(blatt_.toUtf8().constData());
  if (!inhalt) return false;
  Blattleser leser(ziel, gemeinsam_, formate_);
  if (!leser.lies(*inhalt)) return false;
  leser.reiche();
  return true;
}

}  // namespace varnelo::editor
