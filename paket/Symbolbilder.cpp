// Renders the program symbol (SVG) into the PNG sizes of the hicolor icon theme:
//   varnelo_symbolbilder SYMBOL.svg ZIELORDNER GROESSE...
// writes ZIELORDNER/<n>x<n>/de.varnelo.Etiketten.png for every size n.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  // Qt picks its platform plugin while the application object is built, so this must come before
  // it; offscreen lets the program run without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s SYMBOL.svg ZIELORDNER GROESSE...\n", argv[0]);
    return 2;
  }
  QSvgRenderer symbol(QString::fromLocal8Bit(argv[1]));
  if (!symbol.isValid()) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    // Text that is no number gives 0 and ends the run with code 2, but the sizes before it are
    // already written.
    const int groesse = QString::fromLatin1(argv[i]).toInt();
    if (groesse <= 0) return 2;
    QImage bild(groesse, groesse, QImage::Format_ARGB32);
    // A new QImage starts with undefined pixels, so whatever the symbol leaves uncovered would
    // otherwise be garbage.
    bild.fill(Qt::transparent);
    {
      // The inner block ends the painter before the image is saved.
      QPainter maler(&bild);
      maler.setRenderHint(QPainter::Antialiasing);
      symbol.render(&maler);
    }
    const QString ordner = QStringLiteral("%1/%2x%2").arg(QString::fromLocal8Bit(argv[2])).arg(groesse);
    QDir().mkpath(ordner);
    if (!bild.save(ordner + QStringLiteral("/de.varnelo.Etiketten.png"))) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(ordner));
      return 1;
    }
  }
  return 0;
}
