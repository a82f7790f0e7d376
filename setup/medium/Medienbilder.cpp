// Makes the pictures and the sound of the installation medium: the background picture of
// setup, the welcome sound, and the sample pictures of the picture tree and the archive.
// Usage: varnelo_medienbilder <Ausgabeordner>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QtEndian>
#include <cmath>
#include <cstdio>

namespace {

QImage hintergrund() {
  QImage bild(1024, 768, QImage::Format_RGB888);
  QPainter maler(&bild);
  QLinearGradient verlauf(0, 0, 0, bild.height());
  verlauf.setColorAt(0, QColor(18, 52, 110));
  verlauf.setColorAt(1, QColor(70, 130, 190));
  maler.fillRect(bild.rect(), verlauf);
  // A row of binder spines, the product's subject, along the bottom.
  const QColor farben[] = {QColor(200, 60, 50), QColor(240, 190, 40), QColor(60, 150, 80), QColor(230, 230, 225),
                           QColor(90, 90, 160)};
  for (int i = 0; i < 14; ++i) {
    const QRect ruecken(60 + i * 66, 470, 58, 250);
    maler.fillRect(ruecken, farben[i % 5]);
    maler.fillRect(QRect(ruecken.left() + 8, ruecken.top() + 30, 42, 110), Qt::white);
    maler.setPen(QPen(Qt::black, 2));
    maler.drawEllipse(QPoint(ruecken.center().x(), ruecken.bottom() - 40), 12, 12);
  }
  maler.setPen(Qt::white);
  QFont schrift(QStringLiteral("DejaVu Sans"), 44, QFont::Bold);
  maler.setFont(schrift);
  maler.drawText(QRect(0, 120, bild.width(), 90), Qt::AlignHCenter, QStringLiteral("Varnelo Server Demo"));
  schrift.setPointSize(22);
  schrift.setBold(false);
  maler.setFont(schrift);
  maler.drawText(QRect(0, 220, bild.width(), 60), Qt::AlignHCenter,
                 QStringLiteral("Rückenschilder und Registerschilder – Installation"));
  return bild;
}

QImage bildchen(const QColor& farbe, int art) {
  QImage bild(120, 120, QImage::Format_RGB888);
  bild.fill(Qt::white);
  QPainter maler(&bild);
  maler.setRenderHint(QPainter::Antialiasing);
  maler.setPen(QPen(Qt::black, 3));
  maler.setBrush(farbe);
  if (art == 0) maler.drawRect(30, 10, 60, 100);         // binder
  else if (art == 1) maler.drawEllipse(15, 15, 90, 90);  // stamp
  else maler.drawPolygon(QPolygon({QPoint(60, 10), QPoint(110, 110), QPoint(10, 110)}));
  return bild;
}

// Two short tones, 16-bit mono PCM.
QByteArray klang() {
  const int rate = 22050;
  QByteArray daten;
  for (double frequenz : {660.0, 880.0}) {
    for (int i = 0; i < rate / 4; ++i) {
      const double huelle = std::exp(-4.0 * i / rate * 4);
      const qint16 wert = static_cast<qint16>(9000 * huelle * std::sin(2 * M_PI * frequenz * i / rate));
      char roh[2];
      qToLittleEndian(wert, roh);
      daten.append(roh, 2);
    }
  }
  QByteArray wav;
  auto u32 = [&](quint32 w) {
    char b[4];
    qToLittleEndian(w, b);
    wav.append(b, 4);
  };
  auto u16 = [&](quint16 w) {
    char b[2];
    qToLittleEndian(w, b);
    wav.append(b, 2);
  };
  wav.append("RIFF");
  u32(36 + daten.size());
  wav.append("WAVEfmt ");
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  wav.append("data");
  u32(daten.size());
  wav.append(daten);
  return wav;
}

bool speichere(const QImage& bild, const QString& pfad) {
  QDir().mkpath(QFileInfo(pfad).path());
  return bild.save(pfad, "BMP");
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: varnelo_medienbilder <Ausgabeordner>\n");
    return 2;
  }
  const QString aus = QString::fromLocal8Bit(argv[1]);
  bool gut = speichere(hintergrund(), aus + QStringLiteral("/Aufruf.bmp"));
  gut = speichere(bildchen(QColor(200, 60, 50), 0), aus + QStringLiteral("/Bilder/Ordner.bmp")) && gut;
  gut = speichere(bildchen(QColor(60, 150, 80), 1), aus + QStringLiteral("/Bilder/Stempel.bmp")) && gut;
  gut = speichere(bildchen(QColor(240, 190, 40), 2), aus + QStringLiteral("/Archivbilder/Symbole/Hinweis.bmp")) && gut;
  gut = speichere(bildchen(QColor(90, 90, 160), 0), aus + QStringLiteral("/Archivbilder/Symbole/Akte.bmp")) && gut;
  QFile ton(aus + QStringLiteral("/start.wav"));
  gut = ton.open(QIODevice::WriteOnly) && ton.write(klang()) > 0 && gut;
  return gut ? 0 : 1;
}
