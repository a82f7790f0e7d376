/*
 * Reads label-sheet library files into one flat list of entries and searches that list. Each file
 * is parsed into Gelesen records, and references between sheets are resolved only after the last
 * file, since a sheet may point to one read later. A sheet that cannot become a label type stays
 * in the list with its reason in unbrauchbar, while a file that cannot be read adds a message and
 * the others are still read. The search functions return pointers into the library passed to them,
 * so it must outlive them and its entries must not be moved meanwhile.
 */
#include "schildtyp/bibliothek/Etikettenbibliothek.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <optional>

#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "schildtyp/bibliothek/Laengenangabe.h"
#include "schildtyp/bibliothek/Papierformate.h"

namespace varnelo::schildtyp {

namespace tn = platform::textnummer;
namespace {

// The makers' files are a few hundred kilobytes; anything far larger is not one of them.
constexpr qint64 hoechsteDateigroesse = 32 << 20;

QString text(int nummer) { return platform::zeichenkette(nummer); }

// A sheet as read, before its equiv is resolved.
struct Gelesen {
  Bibliothekseintrag eintrag;
  // This flag, not a filled gleichWie, decides whether loeseVerweiseAuf looks anything up: alias
  // copies have gleichWie filled as well but are entered with false.
  bool verweis = false;  // takes its geometry from the part named in gleichWie
};

// The first reason found stays: it is the one the user sees.
void unbrauchbar(Bibliothekseintrag& e, const QString& grund) {
  if (e.unbrauchbar.isEmpty()) e.unbrauchbar = grund;
}

// A length attribute; a missing one is 0 unless it is required.
double laenge(const QXmlStreamAttributes& a, QLatin1String name, Bibliothekseintrag& e, bool pflicht = false) {
  // The result is always a number, so the caller can read on after a bad value; whether it can be
  // relied on shows only in e.brauchbar().
  if (!a.hasAttribute(name)) {
    if (pflicht) unbrauchbar(e, text(tn::EtikettMassFehlt).arg(name));
    return 0;
  }
  const std::optional<double> mm = millimeterAus(a.value(name));
  if (!mm) {
    unbrauchbar(e, text(tn::MassKeineLaenge).arg(a.value(name).toString(), name));
    return 0;
  }
  return *mm;
}

// A missing attribute, text that is no whole number and a value below 1 all make the sheet
// unusable. The 1 returned then keeps zero and negative counts out of the grid: nx="0" records the
// reason and gives 1.
int anzahl(const QXmlStreamAttributes& a, QLatin1String name, Bibliothekseintrag& e) {
  bool ok = false;
  const int n = a.value(name).trimmed().toInt(&ok);
  if (!ok || n < 1) {
    unbrauchbar(e, text(tn::AnzahlUngueltig).arg(a.value(name).toString(), name));
    return 1;
  }
  return n;
}

// Sets the paper's measures from one of two sources: the width and height attributes when size is
// missing or "Other", otherwise the table of named formats, in which case those attributes are
// ignored. For a roll or an unknown name both measures stay 0 and the sheet is unusable.
void lesePapier(const QXmlStreamAttributes& a, Bibliothekseintrag& e) {
  e.papier = a.value(QLatin1String("size")).toString().trimmed();
  if (e.papier.compare(QLatin1String("roll"), Qt::CaseInsensitive) == 0) {
    unbrauchbar(e, text(tn::Rollenetiketten));
  } else if (e.papier.isEmpty() || e.papier.compare(QLatin1String("Other"), Qt::CaseInsensitive) == 0) {
    e.papierBreite = laenge(a, QLatin1String("width"), e, true);
    e.papierHoehe = laenge(a, QLatin1String("height"), e, true);
    // This catches measures that are present but zero or negative; a missing one has already left
    // its own reason.
    if (e.brauchbar() && (e.papierBreite <= 0 || e.papierHoehe <= 0)) unbrauchbar(e, text(tn::PapierOhneMass));
  } else if (const std::optional<Papiergroesse> g = papiergroesse(e.papier)) {
    e.papierBreite = g->breite;
    e.papierHoehe = g->hoehe;
  } else {
    unbrauchbar(e, text(tn::PapierformatUnbekannt).arg(e.papier));
  }
}

// Expects the reader on the start tag of Label-rectangle and leaves it on the matching end tag, so
// the caller must not skip the element again.
void leseRechteck(QXmlStreamReader& xml, Bibliothekseintrag& e) {
  const QXmlStreamAttributes a = xml.attributes();
  e.breite = laenge(a, QLatin1String("width"), e, true);
  e.hoehe = laenge(a, QLatin1String("height"), e, true);
  e.ecke = laenge(a, QLatin1String("round"), e);
  // Older files give one waste for both directions.
  const double abfall = laenge(a, QLatin1String("waste"), e);
  // A waste given for one direction takes precedence over the common one: with a waste of 2 mm and
  // an x_waste of 1 mm, abfallX becomes 1 and abfallY 2.
  e.abfallX = a.hasAttribute(QLatin1String("x_waste")) ? laenge(a, QLatin1String("x_waste"), e) : abfall;
  e.abfallY = a.hasAttribute(QLatin1String("y_waste")) ? laenge(a, QLatin1String("y_waste"), e) : abfall;
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("Layout")) {
      const QXmlStreamAttributes l = xml.attributes();
      Bibliotheksraster r;
      r.nx = anzahl(l, QLatin1String("nx"), e);
      r.ny = anzahl(l, QLatin1String("ny"), e);
      r.x0 = laenge(l, QLatin1String("x0"), e);
      r.y0 = laenge(l, QLatin1String("y0"), e);
      r.dx = laenge(l, QLatin1String("dx"), e);
      r.dy = laenge(l, QLatin1String("dy"), e);
      e.raster.push_back(r);
    }
    // Moves to the child's end tag. Without this, readNextStartElement would meet that end tag,
    // return false and end the loop after the first child.
    xml.skipCurrentElement();
  }
  if (e.brauchbar() && (e.breite <= 0 || e.hoehe <= 0)) unbrauchbar(e, text(tn::EtikettOhneMass));
  if (e.raster.empty()) unbrauchbar(e, text(tn::BogenOhneLayout));
}

// Why a label of another form cannot become a label type; empty for a rectangle and for
// elements that describe no label.
int grundDerForm(QStringView element) {
  if (element == QLatin1String("Label-round")) return tn::RundeEtiketten;
  if (element == QLatin1String("Label-ellipse")) return tn::OvaleEtiketten;
  if (element == QLatin1String("Label-cd")) return tn::CdEtiketten;
  if (element == QLatin1String("Label-continuous")) return tn::Rollenetiketten;
  if (element == QLatin1String("Label-path")) return tn::EigeneUmrissform;
  return 0;
}

// Appends the Template as one record, followed by one record for each Alias in it. With an equiv
// attribute, the sheet's own paper and label elements are passed over, because loeseVerweiseAuf
// fills in the geometry later.
void leseVorlage(QXmlStreamReader& xml, const QString& datei, std::vector<Gelesen>& gelesen) {
  const QXmlStreamAttributes a = xml.attributes();
  Gelesen g;
  Bibliothekseintrag& e = g.eintrag;
  e.datei = datei;
  e.marke = a.value(QLatin1String("brand")).toString().trimmed();
  e.teil = a.value(QLatin1String("part")).toString().trimmed();
  // Older files name maker and part together.
  if (e.marke.isEmpty() && e.teil.isEmpty()) {
    const QString name = a.value(QLatin1String("name")).toString().trimmed();
    const qsizetype leer = name.indexOf(QLatin1Char(' '));
    // The first space separates the two: "ABC 12 34" gives the maker "ABC" and the part "12 34". A
    // name without a space becomes the maker and leaves the part empty.
    e.marke = leer < 0 ? name : name.left(leer);
    e.teil = leer < 0 ? QString() : name.mid(leer + 1).trimmed();
  }
  // The test is for presence, not content: an empty description is kept and does not fall back to
  // _description.
  e.beschreibung = a.hasAttribute(QLatin1String("description")) ? a.value(QLatin1String("description")).toString()
                                                                : a.value(QLatin1String("_description")).toString();
  e.gleichWie = a.value(QLatin1String("equiv")).toString().trimmed();
  g.verweis = !e.gleichWie.isEmpty();
  if (!g.verweis) lesePapier(a, e);
  bool etikett = false;
  std::vector<Bibliothekseintrag> aliase;
  while (xml.readNextStartElement()) {
    const QStringView element = xml.name();
    if (element == QLatin1String("Label-rectangle") && !g.verweis) {
      etikett = true;
      leseRechteck(xml, e);
      // leseRechteck has already consumed the element up to its end tag; skipping once more would
      // swallow what follows it.
      continue;
    }
    if (const int grund = grundDerForm(element); grund && !g.verweis) {
      etikett = true;
      unbrauchbar(e, text(grund));
    } else if (element == QLatin1String("Alias")) {
      Bibliothekseintrag alias;
      alias.marke = xml.attributes().value(QLatin1String("brand")).toString().trimmed();
      alias.teil = xml.attributes().value(QLatin1String("part")).toString().trimmed();
      // An alias that names only a part belongs to the maker of the sheet itself.
      if (alias.marke.isEmpty()) alias.marke = e.marke;
      aliase.push_back(alias);
    }
    xml.skipCurrentElement();
  }
  if (!g.verweis && !etikett) unbrauchbar(e, text(tn::BogenOhneEtikett));
  gelesen.push_back(g);
  // An alias is the same sheet under another maker's or part's name.
  for (Bibliothekseintrag& alias : aliase) {
    // e refers to the local g, not to the record in the vector, so it stays valid while gelesen
    // grows.
    Bibliothekseintrag kopie = e;
    kopie.marke = alias.marke;
    kopie.teil = alias.teil;
    kopie.gleichWie = e.teil;
    gelesen.push_back({kopie, false});
  }
}

// Reads one file into gelesen; false with a German message for a file that cannot be read whole
// (then nothing of it is kept).
bool leseDatei(const QString& datei, std::vector<Gelesen>& gelesen, QString& fehler) {
  const QFileInfo info(datei);
  if (!info.exists()) {
    fehler = text(tn::BibliotheksdateiUnlesbar).arg(datei, text(tn::DateiGibtEsNicht));
    return false;
  }
  // The size is checked before opening, so an oversized file is not loaded at all.
  if (!info.isFile() || info.size() > hoechsteDateigroesse) {
    fehler = text(tn::BibliotheksdateiUngewoehnlich).arg(datei);
    return false;
  }
  QFile f(datei);
  if (!f.open(QIODevice::ReadOnly)) {
    fehler = text(tn::BibliotheksdateiUnlesbar).arg(datei, f.errorString());
    return false;
  }
  // A file that grew since it was looked at is read no further than the limit.
  const QByteArray inhalt = f.read(hoechsteDateigroesse + 1);
  // One byte more than the limit was requested, so a file of exactly 32 MiB passes and a longer
  // one gives itself away by its length.
  if (inhalt.size() > hoechsteDateigroesse) {
    fehler = text(tn::BibliotheksdateiUngewoehnlich).arg(datei);
    return false;
  }
  // The sheets are collected here first, because an XML error may turn up after several Templates
  // have been read. They join gelesen only once the whole file has proved well-formed.
  std::vector<Gelesen> diese;
  QXmlStreamReader xml(inhalt);
  // An empty file has no root element; it skips this block and is reported as damaged by the
  // hasError check below.
  if (xml.readNextStartElement()) {
    if (xml.name() != QLatin1String("Glabels-templates")) {
      fehler = text(tn::KeineBibliotheksdatei).arg(datei);
      return false;
    }
    while (xml.readNextStartElement()) {
      if (xml.name() == QLatin1String("Template")) leseVorlage(xml, datei, diese);
      else xml.skipCurrentElement();
    }
  }
  // Whatever follows the root must be well-formed too.
  while (!xml.atEnd() && !xml.hasError()) xml.readNext();
  if (xml.hasError()) {
    fehler = text(tn::BibliotheksdateiBeschaedigt).arg(datei, QString::number(xml.lineNumber()), xml.errorString());
    return false;
  }
  gelesen.insert(gelesen.end(), diese.begin(), diese.end());
  return true;
}

// Equiv names a part of the same maker; a chain of them is followed to the sheet that has the
// geometry, a loop or a missing part makes the sheet unusable.
void loeseVerweiseAuf(std::vector<Gelesen>& gelesen) {
  // Ignores case and returns the first match in reading order, so the earlier of two sheets with
  // the same maker and part wins. The pointer leads into gelesen, which must not change while
  // references are being followed.
  auto finde = [&](const QString& marke, const QString& teil) -> const Gelesen* {
    for (const Gelesen& g : gelesen)
      if (g.eintrag.marke.compare(marke, Qt::CaseInsensitive) == 0 &&
          g.eintrag.teil.compare(teil, Qt::CaseInsensitive) == 0)
        return &g;
    return nullptr;
  };
  // The results are gathered separately so that each chain is followed through the records as
  // read, and no outcome depends on which sheet was resolved before.
  std::vector<Bibliothekseintrag> aufgeloest;
  aufgeloest.reserve(gelesen.size());
  for (const Gelesen& g : gelesen) {
    Bibliothekseintrag e = g.eintrag;
    if (g.verweis) {
      const Gelesen* ziel = &g;
      // If C names B and B names A, the first step reaches B and the second A, which has its own
      // geometry and ends the search. A missing part ends it with null. Two sheets naming each
      // other would go round forever; after 16 steps the target is still a reference and counts as
      // not found, as does the end of any longer chain.
      for (int schritt = 0; ziel && ziel->verweis && schritt < 16; ++schritt)
        ziel = finde(ziel->eintrag.marke, ziel->eintrag.gleichWie);
      if (!ziel || ziel->verweis) {
        // Overwrites nothing: leseVorlage records no reason for a sheet that is a reference.
        e.unbrauchbar = text(tn::GleichwertigerTeilFehlt).arg(g.eintrag.gleichWie);
      } else {
        const Bibliothekseintrag& quelle = ziel->eintrag;
        e.papier = quelle.papier;
        e.papierBreite = quelle.papierBreite;
        e.papierHoehe = quelle.papierHoehe;
        e.breite = quelle.breite;
        e.hoehe = quelle.hoehe;
        e.ecke = quelle.ecke;
        e.abfallX = quelle.abfallX;
        e.abfallY = quelle.abfallY;
        e.raster = quelle.raster;
        // Along with the geometry comes its verdict: a reference to a round label is as unusable
        // as the round label itself.
        e.unbrauchbar = quelle.unbrauchbar;
        if (e.beschreibung.isEmpty()) e.beschreibung = quelle.beschreibung;
      }
    }
    aufgeloest.push_back(std::move(e));
  }
  // aufgeloest has one entry per record in the same order, so the index alone pairs them.
  for (size_t i = 0; i < gelesen.size(); ++i) gelesen[i].eintrag = std::move(aufgeloest[i]);
}

}  // namespace

// A variable that is set but empty counts as not set, and the default folder applies.
QString etikettenbibliothekOrdner() {
  const QString ordner = qEnvironmentVariable("VARNELO_ETIKETTENBIBLIOTHEK");
  return ordner.isEmpty() ? QStringLiteral("/usr/share/libglabels-3.0/templates") : ordner;
}

// The order of dateien matters when sheets share maker and part, because lookups take the first
// match. A file that fails contributes only its message, and a reference to one of its sheets then
// ends as a missing part.
Etikettenbibliothek leseBibliotheksdateien(const QStringList& dateien) {
  Etikettenbibliothek bibliothek;
  std::vector<Gelesen> gelesen;
  for (const QString& datei : dateien) {
    QString fehler;
    if (!leseDatei(datei, gelesen, fehler)) bibliothek.fehler << fehler;
  }
  loeseVerweiseAuf(gelesen);
  bibliothek.eintraege.reserve(gelesen.size());
  for (Gelesen& g : gelesen) bibliothek.eintraege.push_back(std::move(g.eintrag));
  return bibliothek;
}

// An empty ordner stands for the configured or default folder. A missing folder is reported by
// ordnerFehlt rather than by a message, which tells it apart from a folder without library files.
Etikettenbibliothek leseEtikettenbibliothek(const QString& ordner) {
  const QDir verzeichnis(ordner.isEmpty() ? etikettenbibliothekOrdner() : ordner);
  if (!verzeichnis.exists()) {
    Etikettenbibliothek leer;
    leer.ordnerFehlt = true;
    return leer;
  }
  QStringList dateien;
  // Sorting by name keeps the reading order, and with it the winner among duplicate parts, the
  // same from run to run. Subfolders are not searched.
  for (const QString& name : verzeichnis.entryList({QStringLiteral("*-templates.xml")}, QDir::Files, QDir::Name))
    dateien << verzeichnis.filePath(name);
  return leseBibliotheksdateien(dateien);
}

// Every word must occur somewhere in an entry, in any order and regardless of case. Entries whose
// maker or part accounts for all the words come first, then those that need the description for at
// least one; within both groups the library's order is kept. A search without words returns the
// whole library, and unusable sheets are included.
std::vector<const Bibliothekseintrag*> sucheEintraege(const Etikettenbibliothek& bibliothek, const QString& suche) {
  static const QRegularExpression leer(QStringLiteral("\\s+"));
  const QStringList woerter = suche.split(leer, Qt::SkipEmptyParts);
  std::vector<const Bibliothekseintrag*> genau, weitere;
  for (const Bibliothekseintrag& e : bibliothek.eintraege) {
    bool inNamen = true, ueberall = true;
    for (const QString& wort : woerter) {
      const bool name = e.marke.contains(wort, Qt::CaseInsensitive) || e.teil.contains(wort, Qt::CaseInsensitive);
      inNamen = inNamen && name;
      ueberall = ueberall && (name || e.beschreibung.contains(wort, Qt::CaseInsensitive));
    }
    if (inNamen) genau.push_back(&e);
    else if (ueberall) weitere.push_back(&e);
  }
  genau.insert(genau.end(), weitere.begin(), weitere.end());
  return genau;
}

// Without a maker, the first sheet with this part number is returned. With one, a sheet of that
// maker is preferred, but if there is none, the first sheet with the number from another maker is
// returned instead, so a caller that needs the maker to match must compare it. The result is null
// only when no sheet has the part number.
const Bibliothekseintrag* findeTeil(const Etikettenbibliothek& bibliothek, const QString& teil, const QString& marke) {
  const Bibliothekseintrag* erster = nullptr;
  for (const Bibliothekseintrag& e : bibliothek.eintraege) {
    if (e.teil.compare(teil.trimmed(), Qt::CaseInsensitive) != 0) continue;
    if (marke.isEmpty() || e.marke.compare(marke.trimmed(), Qt::CaseInsensitive) == 0) return &e;
    if (!erster) erster = &e;
  }
  return erster;
}

}  // namespace varnelo::schildtyp
