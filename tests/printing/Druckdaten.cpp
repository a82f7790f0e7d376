/*
 * Builds label formats and documents for print tests and reads finished PDFs back for checking. A
 * grid format is written to a database file, a document is made from such a file, its fields are
 * filled and its labels become print rows. On the way back, a PDF is read either as words with
 * positions in millimetres or as a grey picture, from which a section can be cut and searched for
 * codes. The reading relies on the external programs pdftotext, pdftoppm, zbarimg and dmtxread; if
 * one cannot start, the result is empty and no error is raised.
 */
#include "Druckdaten.h"

#include <QProcess>
#include <QRegularExpression>
#include <cctype>

#include "schildtyp/model/Bogenbeschreibung.h"
#include "storage/Datenbank.h"
#include "storage/Passwort.h"

namespace varnelo::test {

using platform::operator""_mm;

// Labels are stored row by row, so column s of row z has index z * spalten + s. The column pitch
// is 62.6 mm and the row pitch 37.3 mm, and nothing checks that the grid fits: upright holds at
// most 3 by 7, landscape 4 by 5.
schildtyp::Schildtyp gitterFormat(const std::string& name, int spalten, int zeilen, bool quer) {
  schildtyp::Schildtyp f;
  f.ausrichtung = quer ? 2 : 1;
  f.breite = platform::Millimeter(quer ? 297 : 210);
  f.hoehe = platform::Millimeter(quer ? 210 : 297);
  f.name = name;
  f.ecke = 2.5_mm;
  for (int z = 0; z < zeilen; ++z)
    for (int s = 0; s < spalten; ++s)
      f.aufkleber.push_back({platform::Millimeter(7.3 + s * (60.4 + 2.2)),
                             platform::Millimeter(12.7 + z * (35.6 + 1.7)), 60.4_mm, 35.6_mm});
  // The fields start at 3.4, 12.5 and 21.6 mm; the last ends at 29.9 mm, inside the 35.6 mm label,
  // and none overlap.
  for (int j = 0; j < 3; ++j) f.felder.push_back({2.6_mm, platform::Millimeter(3.4 + j * 9.1), 50.2_mm, 8.3_mm, 0});
  return f;
}

void legeFormatAn(const std::string& pfad, const schildtyp::Schildtyp& inhalt) {
  storage::Datenbank::erstellen(pfad, storage::datenbankPasswort());
  storage::Datenbank db(pfad, storage::Oeffnungsmodus::GeteiltSchreiben);
  // Declared after db, the transaction is destroyed before the connection it belongs to; keep this
  // order.
  storage::Transaktion t = db.transaktion();
  schildtyp::schreibeFormattabellen(db, inhalt);
  t.bestaetigen();
}

std::unique_ptr<editor::CKelvoDoc> leeresDokument(const std::string& formatDatei) {
  return baueDokument(formatDatei, {});
}

void beschrifte(editor::CKelvoDoc& dokument, int i, int j, const std::string& text) {
  editor::FeldEintrag& f = dokument.Aufkleber[i].Felder[j];
  f.Text = text;
  f.Ausrichtung = 0;
  f.Schrift.name = "DejaVu Sans";
}

// Takes the first anzahl labels, so the document must hold at least that many. Labels are indexed
// from 0, while druckzeile is given numbers from 1.
std::vector<printing::PrintRow> zeilenAus(const editor::CKelvoDoc& dokument, int anzahl) {
  std::vector<printing::PrintRow> zeilen;
  for (int i = 0; i < anzahl; ++i) zeilen.push_back(printing::druckzeile(dokument.Aufkleber[i], i + 1));
  return zeilen;
}

// Returns the first exact match, or null. The pointer leads into woerter, so it is valid only
// while this object lives and the list is unchanged.
const PdfWort* PdfInhalt::wort(const QString& text) const& {
  for (const PdfWort& w : woerter)
    if (w.text == text) return &w;
  return nullptr;
}

PdfInhalt lesePdf(const std::string& datei) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QString::fromStdString(datei), QStringLiteral("-")});
  // However long a loaded machine takes: a reader cut off by a deadline reads an empty PDF.
  p.waitForFinished(-1);
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  // PDF lengths are in points of 1/72 inch: 595.276 points become 210 mm.
  constexpr double mmJePunkt = 25.4 / 72;
  PdfInhalt inhalt;
  static const QRegularExpression element(QStringLiteral(
      R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  for (auto it = element.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    // Groups 1 and 2 belong to a page, 3 to 7 to a word, so a filled group 1 tells the two apart.
    if (!m.captured(1).isEmpty()) {
      inhalt.seiten.emplace_back(m.captured(1).toDouble() * mmJePunkt, m.captured(2).toDouble() * mmJePunkt);
      continue;
    }
    // A page element comes before its words, so the pages seen so far minus one is the index of
    // the current page.
    inhalt.woerter.push_back({static_cast<int>(inhalt.seiten.size()) - 1, m.captured(3).toDouble() * mmJePunkt,
                              m.captured(4).toDouble() * mmJePunkt, m.captured(5).toDouble() * mmJePunkt,
                              m.captured(6).toDouble() * mmJePunkt, m.captured(7)});
  }
  return inhalt;
}

}  // namespace varnelo::test

namespace varnelo::test {

// Outside the picture the answer is -1; a picture with zero width gives -1 everywhere. At 300 dpi,
// 25.4 mm falls on pixel 300.
int Graubild::bei(double xMm, double yMm) const {
  const int x = static_cast<int>(xMm / 25.4 * dpi), y = static_cast<int>(yMm / 25.4 * dpi);
  if (x < 0 || y < 0 || x >= breite || y >= hoehe) return -1;
  return punkte[static_cast<std::size_t>(y) * breite + x];
}

Graubild rendere(const std::string& pdf, int seite, int dpi) {
  QProcess p;
  // Pages count from 0 here but from 1 in pdftoppm. With no output name given, the picture goes to
  // standard output.
  p.start(QStringLiteral("pdftoppm"),
          {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
           QString::number(seite + 1), QStringLiteral("-l"), QString::number(seite + 1), QString::fromStdString(pdf)});
  p.waitForFinished(-1);
  const QByteArray pgm = p.readAllStandardOutput();
  // P5 <width> <height> <max>\n then one byte per pixel.
  Graubild bild;
  bild.dpi = dpi;
  int feld = 0, pos = 0, werte[3] = {0, 0, 0};
  if (!pgm.startsWith("P5")) return bild;
  pos = 2;
  while (feld < 3 && pos < pgm.size()) {
    while (pos < pgm.size() && std::isspace(static_cast<unsigned char>(pgm[pos]))) ++pos;
    while (pos < pgm.size() && std::isdigit(static_cast<unsigned char>(pgm[pos])))
      werte[feld] = werte[feld] * 10 + (pgm[pos++] - '0');
    // Counts up even when no digit was found, so a malformed header cannot loop forever.
    ++feld;
  }
  // Exactly one whitespace byte ends the header. Skipping more would swallow leading pixels whose
  // grey value happens to be a whitespace code, such as 32.
  ++pos;
  bild.breite = werte[0];
  bild.hoehe = werte[1];
  bild.punkte.assign(pgm.begin() + pos, pgm.end());
  // With too few pixels both sizes become 0, so the bounds checks in bei and ausschnitt reject
  // every access.
  if (bild.punkte.size() < static_cast<std::size_t>(bild.breite) * bild.hoehe) bild.breite = bild.hoehe = 0;
  return bild;
}

// A width or height of 0 or less means the full picture size, not the rest from the offset; what
// then reaches past the edge is filled with white.
QImage ausschnitt(const Graubild& g, double linksMm, double obenMm, double breiteMm, double hoeheMm) {
  const double jeMm = g.dpi / 25.4;
  const int l = static_cast<int>(linksMm * jeMm), t = static_cast<int>(obenMm * jeMm);
  const int w = breiteMm > 0 ? static_cast<int>(breiteMm * jeMm) : g.breite;
  const int h = hoeheMm > 0 ? static_cast<int>(hoeheMm * jeMm) : g.hoehe;
  QImage bild(w, h, QImage::Format_Grayscale8);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int px = l + x, py = t + y;
      const bool drin = px >= 0 && py >= 0 && px < g.breite && py < g.hoehe;
      // Rows of a QImage may be padded, so each is addressed through scanLine. The image starts
      // uninitialised, hence pixels outside the source must be written too.
      bild.scanLine(y)[x] = drin ? g.punkte[static_cast<std::size_t>(py) * g.breite + px] : 255;
    }
  return bild;
}

// An empty list means either that the image could not be saved or that no code was found. The
// image file stays on disk afterwards.
std::vector<GelesenerCode> leseCodes(const QImage& bild, const std::string& datei, bool datamatrix) {
  if (!bild.save(QString::fromStdString(datei))) return {};
  if (datamatrix) {
    QProcess dm;
    dm.start(QStringLiteral("dmtxread"), {QStringLiteral("--stop-after=1"), QString::fromStdString(datei)});
    dm.waitForFinished(-1);
    const QByteArray matrix = dm.readAllStandardOutput();
    if (matrix.isEmpty()) return {};
    return {{QStringLiteral("DataMatrix"), QString::fromUtf8(matrix)}};
  }
  QProcess p;
  p.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QString::fromStdString(datei)});
  p.waitForFinished(-1);
  std::vector<GelesenerCode> gelesen;
  // "QR-Code:text" per line; the texts of these tests hold no line breaks.
  for (const QString& zeile :
       QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const qsizetype doppelpunkt = zeile.indexOf(QLatin1Char(':'));
    // Only the first colon separates, so "QR-Code:A:B" gives the text "A:B"; lines without a colon
    // or with nothing before it are dropped.
    if (doppelpunkt > 0) gelesen.push_back({zeile.left(doppelpunkt), zeile.mid(doppelpunkt + 1)});
  }
  return gelesen;
}

}  // namespace varnelo::test
