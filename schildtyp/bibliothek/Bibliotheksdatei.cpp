/*
 * Turns one library entry into label-sheet XML and puts it on disk. schreibeBibliotheksdatei first
 * decides whether the target may be replaced, and only then has alsBibliotheksdatei build the
 * complete text in memory and passes it to QSaveFile. A refusal therefore comes before anything is
 * written, and fehler is set only when the result is false.
 */
#include "schildtyp/bibliothek/Bibliotheksdatei.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "schildtyp/bibliothek/Laengenangabe.h"
#include "schildtyp/bibliothek/Papierformate.h"

namespace varnelo::schildtyp {

namespace tn = platform::textnummer;
namespace {

// An existing file is replaced only when it is a library file itself: a mistyped name must not
// overwrite a database, a list or a picture.
bool istBibliotheksdatei(const QString& pfad) {
  // A file that cannot be opened for reading counts as foreign, so it is kept rather than
  // replaced.
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) return false;
  // Only the root's start tag matters, so the first 64 KiB are enough, and it does no harm if the
  // text is cut off further on. The comparison uses the local name, without regard to the
  // namespace.
  QXmlStreamReader xml(f.read(64 * 1024));
  return xml.readNextStartElement() && xml.name() == QLatin1String("Glabels-templates");
}

}  // namespace

// The order of the calls is the structure of the file: each attribute goes to the element opened
// last, so an attribute must be written before the next element begins. The reason in unbrauchbar
// and the reference in gleichWie are not written; the sheet goes out with the measures it holds.
QByteArray alsBibliotheksdatei(const Bibliothekseintrag& e) {
  QByteArray inhalt;
  QXmlStreamWriter xml(&inhalt);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument();
  xml.writeDefaultNamespace(QStringLiteral("http://glabels.org/xmlns/3.0/"));
  xml.writeStartElement(QStringLiteral("Glabels-templates"));
  xml.writeStartElement(QStringLiteral("Template"));
  xml.writeAttribute(QStringLiteral("brand"), e.marke);
  xml.writeAttribute(QStringLiteral("part"), e.teil);
  // The name is looked up from the measures, not taken from e.papier, because an entry made from a
  // label type has only its measures filled in.
  const QString papier = papiername(e.papierBreite, e.papierHoehe);
  if (papier.isEmpty()) {
    xml.writeAttribute(QStringLiteral("size"), QStringLiteral("Other"));
    xml.writeAttribute(QStringLiteral("width"), alsLaengenangabe(e.papierBreite));
    xml.writeAttribute(QStringLiteral("height"), alsLaengenangabe(e.papierHoehe));
  } else {
    xml.writeAttribute(QStringLiteral("size"), papier);
  }
  xml.writeAttribute(QStringLiteral("description"), e.beschreibung);
  xml.writeEmptyElement(QStringLiteral("Meta"));
  xml.writeAttribute(QStringLiteral("category"), QStringLiteral("label"));
  xml.writeStartElement(QStringLiteral("Label-rectangle"));
  xml.writeAttribute(QStringLiteral("id"), QStringLiteral("0"));
  xml.writeAttribute(QStringLiteral("width"), alsLaengenangabe(e.breite));
  xml.writeAttribute(QStringLiteral("height"), alsLaengenangabe(e.hoehe));
  xml.writeAttribute(QStringLiteral("round"), alsLaengenangabe(e.ecke));
  xml.writeAttribute(QStringLiteral("x_waste"), alsLaengenangabe(e.abfallX));
  xml.writeAttribute(QStringLiteral("y_waste"), alsLaengenangabe(e.abfallY));
  // An entry without grids yields a Label-rectangle without a Layout, which leseRechteck marks as
  // unusable when the file is read again.
  for (const Bibliotheksraster& r : e.raster) {
    xml.writeEmptyElement(QStringLiteral("Layout"));
    xml.writeAttribute(QStringLiteral("nx"), QString::number(r.nx));
    xml.writeAttribute(QStringLiteral("ny"), QString::number(r.ny));
    xml.writeAttribute(QStringLiteral("x0"), alsLaengenangabe(r.x0));
    xml.writeAttribute(QStringLiteral("y0"), alsLaengenangabe(r.y0));
    xml.writeAttribute(QStringLiteral("dx"), alsLaengenangabe(r.dx));
    xml.writeAttribute(QStringLiteral("dy"), alsLaengenangabe(r.dy));
  }
  xml.writeEndElement();  // Label-rectangle
  xml.writeEndElement();  // Template
  xml.writeEndElement();  // Glabels-templates
  xml.writeEndDocument();
  return inhalt;
}

bool schreibeBibliotheksdatei(const QString& pfad, const Bibliothekseintrag& eintrag, QString& fehler) {
  // A folder, a device or a FIFO in the file's place is no file to replace.
  const QFileInfo info(pfad);
  if (info.exists() && !info.isFile()) {
    fehler = platform::zeichenkette(tn::ZielKeineDatei).arg(pfad);
    return false;
  }
  if (info.exists() && !istBibliotheksdatei(pfad)) {
    fehler = platform::zeichenkette(tn::FremdeDateiNichtErsetzt).arg(pfad);
    return false;
  }
  // Until commit succeeds, an existing file keeps its old content; leaving early drops the
  // temporary file.
  QSaveFile datei(pfad);
  const QByteArray inhalt = alsBibliotheksdatei(eintrag);
  // The three steps run in this order and stop at the first failure. A short write counts as a
  // failure too, so commit never puts a truncated text in place.
  if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() || !datei.commit()) {
    fehler = platform::zeichenkette(tn::DateiNichtSchreibbar).arg(pfad, datei.errorString());
    return false;
  }
  return true;
}

}  // namespace varnelo::schildtyp
