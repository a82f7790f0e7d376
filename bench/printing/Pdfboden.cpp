// The floor that the batch print is measured against: the least a Qt program must do to write
// the same texts at the same places into a PDF file. It reads the lines of the first page of a
// batch print (pdftotext -bbox-layout), then writes that page SHEETS times with QPdfWriter at
// the batch print's resolution, in the same font family and size: no database, no labels, no
// layout of its own.
// Call: bench_pdfboden PLAN.html SHEETS OUT.pdf
// bench_pdfboden_stufe3 is the same program with the batch print's page compression linked in.
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QXmlStreamReader>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Zeile {
  QPointF oben;  // top left, in points
  double hoehe = 0;
  QString text;
};

struct Plan {
  QSizeF seite;  // in points
  QString titel;
  QString schrift;
  std::vector<Zeile> zeilen;
};

double zahl(const QXmlStreamAttributes& a, const char* name) { return a.value(QLatin1String(name)).toDouble(); }

// The first page's lines, each the words of one drawn line joined by blanks.
bool lesePlan(const char* datei, Plan& plan) {
  QFile f(QString::fromLocal8Bit(datei));
  if (!f.open(QIODevice::ReadOnly)) return false;
  QXmlStreamReader xml(&f);
  int seiten = 0;
  Zeile* zeile = nullptr;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType t = xml.readNext();
    if (t == QXmlStreamReader::EndElement && xml.name() == QLatin1String("page")) break;
    if (t != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == QLatin1String("title")) {
      plan.titel = xml.readElementText();
    } else if (xml.name() == QLatin1String("page")) {
      ++seiten;
      plan.seite = QSizeF(zahl(a, "width"), zahl(a, "height"));
    } else if (xml.name() == QLatin1String("line")) {
      plan.zeilen.push_back({QPointF(zahl(a, "xMin"), zahl(a, "yMin")), zahl(a, "yMax") - zahl(a, "yMin"), {}});
      zeile = &plan.zeilen.back();
    } else if (xml.name() == QLatin1String("word") && zeile) {
      if (!zeile->text.isEmpty()) zeile->text += QLatin1Char(' ');
      zeile->text += xml.readElementText();
    }
  }
  return seiten == 1 && !xml.hasError() && !plan.zeilen.empty();
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication qt(argc, argv);
  if (argc != 4 || std::atoi(argv[2]) < 1) {
    std::fprintf(stderr, "bench_pdfboden PLAN.html SHEETS OUT.pdf\n");
    return 2;
  }
  Plan plan;
  if (!lesePlan(argv[1], plan)) {
    std::fprintf(stderr, "%s: no page with lines\n", argv[1]);
    return 1;
  }
  const int boegen = std::atoi(argv[2]);
  QPdfWriter pdf(QString::fromLocal8Bit(argv[3]));
  pdf.setResolution(1200);
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  pdf.setPageSize(QPageSize(plan.seite, QPageSize::Point));
  pdf.setTitle(plan.titel);
  const double punkt = 1200.0 / 72.0;  // device units per point
  // The batch print sets its texts in Arial, which fontconfig maps as for the batch print; the
  // size is the one whose line height is the plan's.
  QFont schrift(QStringLiteral("Arial"));
  schrift.setPixelSize(1000);
  const double zeilenhoeheJePixel = QFontMetricsF(schrift, &pdf).height() / 1000.0;
  schrift.setPixelSize(qRound(plan.zeilen.front().hoehe * punkt / zeilenhoeheJePixel));
  QPainter maler(&pdf);
  maler.setFont(schrift);
  const double oberlaenge = QFontMetricsF(schrift, &pdf).ascent();
  for (int b = 0; b < boegen; ++b) {
    if (b > 0) pdf.newPage();
    for (const Zeile& z : plan.zeilen)
      maler.drawText(QPointF(z.oben.x() * punkt, z.oben.y() * punkt + oberlaenge), z.text);
  }
  return maler.end() ? 0 : 1;
}
