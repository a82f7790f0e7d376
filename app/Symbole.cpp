#include "Symbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

#include "editor/ansicht/Befehle.h"
#include "Menues.h"

// The artwork of the desktop entry; Q_INIT_RESOURCE must be expanded outside any namespace.
static void bindeProgrammsymbolEin() { Q_INIT_RESOURCE(Programmsymbol); }

namespace varnelo::app {
namespace {

namespace b = editor::befehl;
constexpr int breite = 16, hoehe = 15;

void blatt(QPainter& p, QColor farbe = Qt::white) {
  p.setPen(QColor(60, 60, 60));
  p.setBrush(farbe);
  p.drawRect(3, 1, 9, 12);
}

void zeilen(QPainter& p, const std::initializer_list<std::pair<int, int>>& linien, int y0 = 3) {
  p.setPen(QColor(30, 30, 30));
  int y = y0;
  for (auto [x, laenge] : linien) {
    p.drawLine(x, y, x + laenge, y);
    y += 3;
  }
}

void buchstabe(QPainter& p, const QString& text, QColor farbe, int groesse = 10, bool fett = true) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(groesse);
  f.setBold(fett);
  p.setFont(f);
  p.setPen(farbe);
  p.drawText(QRect(0, 0, breite, hoehe), Qt::AlignCenter, text);
}

void zeichne(int nummer, QPainter& p) {
  switch (nummer) {
    case b::Markenauswahl:  // a binder spine with a tag
      p.setPen(QColor(40, 40, 90));
      p.setBrush(QColor(70, 110, 190));
      p.drawRect(5, 0, 6, 14);
      p.setBrush(Qt::white);
      p.drawRect(6, 3, 4, 6);
      p.drawEllipse(QPoint(8, 11), 1, 1);
      break;
    case b::NeuesSchild:
      blatt(p);
      p.setPen(QColor(200, 150, 0));
      p.drawLine(11, 0, 15, 4);
      p.drawLine(15, 0, 11, 4);
      p.drawLine(13, 0, 13, 4);
      break;
    case b::WeitereSchilder:
      p.setPen(QColor(60, 60, 60));
      p.setBrush(QColor(230, 230, 230));
      p.drawRect(1, 0, 8, 11);
      p.setBrush(Qt::white);
      p.drawRect(6, 3, 8, 11);
      zeilen(p, {{8, 4}, {8, 4}, {8, 4}}, 6);
      break;
    case b::Oeffnen:  // an open folder
      p.setPen(QColor(120, 90, 0));
      p.setBrush(QColor(240, 200, 80));
      p.drawRect(1, 4, 12, 9);
      p.setBrush(QColor(250, 225, 120));
      p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(13, 13), QPoint(1, 13)}));
      break;
    case b::Speichern:  // a floppy disk
      p.setPen(QColor(20, 20, 60));
      p.setBrush(QColor(50, 70, 150));
      p.drawRect(1, 1, 13, 13);
      p.setBrush(Qt::white);
      p.drawRect(4, 1, 7, 5);
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(4, 9, 7, 5);
      break;
    case b::Ausschneiden:  // scissors
      p.setPen(QPen(QColor(40, 40, 40), 1));
      p.drawLine(5, 1, 10, 9);
      p.drawLine(10, 1, 5, 9);
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPoint(4, 11), 2, 2);
      p.drawEllipse(QPoint(11, 11), 2, 2);
      break;
    case b::Kopieren:
      p.setPen(QColor(60, 60, 60));
      p.setBrush(Qt::white);
      p.drawRect(1, 1, 8, 9);
      p.drawRect(6, 4, 8, 10);
      zeilen(p, {{8, 4}, {8, 4}}, 7);
      break;
    case b::Einfuegen:  // a clipboard
      p.setPen(QColor(100, 70, 20));
      p.setBrush(QColor(190, 140, 70));
      p.drawRect(2, 2, 10, 12);
      p.setBrush(Qt::white);
      p.drawRect(6, 5, 8, 9);
      p.setBrush(QColor(120, 120, 120));
      p.drawRect(5, 0, 4, 3);
      break;
    case b::Schriftart:
      buchstabe(p, QStringLiteral("A"), QColor(20, 20, 120), 13);
      break;
    case b::AusrichtungLinks:
      zeilen(p, {{1, 13}, {1, 8}, {1, 13}, {1, 8}}, 2);
      break;
    case b::AusrichtungZentriert:
      zeilen(p, {{1, 13}, {4, 7}, {1, 13}, {4, 7}}, 2);
      break;
    case b::AusrichtungRechts:
      zeilen(p, {{1, 13}, {6, 8}, {1, 13}, {6, 8}}, 2);
      break;
    case b::Jahreszahl:
      p.setPen(QColor(200, 0, 0));
      p.setBrush(Qt::NoBrush);
      p.drawRect(0, 2, 15, 10);
      buchstabe(p, QStringLiteral("26"), QColor(200, 0, 0), 8);
      break;
    case b::Registerserien:  // stacked register tabs
      p.setPen(QColor(0, 0, 160));
      for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(120 + 30 * i, 160 + 20 * i, 255));
        p.drawRect(1 + i * 3, 1 + i * 3, 5, 4);
      }
      break;
    case b::GruppeZuweisen:  // three linked squares
      p.setPen(QColor(0, 100, 0));
      p.setBrush(QColor(120, 200, 120));
      p.drawRect(1, 1, 5, 5);
      p.drawRect(9, 1, 5, 5);
      p.drawRect(5, 8, 5, 5);
      break;
    case b::Drucken:  // a printer
      p.setPen(QColor(50, 50, 50));
      p.setBrush(Qt::white);
      p.drawRect(4, 0, 7, 5);
      p.setBrush(QColor(170, 170, 170));
      p.drawRect(1, 5, 13, 6);
      p.setBrush(Qt::white);
      p.drawRect(4, 9, 7, 5);
      break;
    case b::Vergroessern:  // a magnifier
      p.setPen(QPen(QColor(40, 40, 40), 1.5));
      p.setBrush(QColor(210, 235, 255));
      p.drawEllipse(QPoint(6, 6), 4, 4);
      p.drawLine(9, 9, 14, 14);
      break;
    case b::Info:
      p.setPen(QColor(0, 60, 160));
      p.setBrush(QColor(0, 90, 200));
      p.drawEllipse(1, 0, 13, 13);
      buchstabe(p, QStringLiteral("i"), Qt::white, 10);
      break;
    case b::Direkthilfe:  // arrow with question mark
      p.setPen(Qt::black);
      p.setBrush(Qt::white);
      p.drawPolygon(QPolygon({QPoint(1, 1), QPoint(1, 11), QPoint(4, 8), QPoint(6, 12), QPoint(7, 11),
                              QPoint(5, 7), QPoint(8, 7)}));
      p.setPen(QColor(0, 0, 160));
      {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(8, 0, 8, 14), Qt::AlignCenter, QStringLiteral("?"));
      }
      break;
    case b::Rueckgaengig:  // an arrow bending back to the left
    case b::Wiederholen: {  // the same, to the right
      if (nummer == b::Wiederholen) {
        p.translate(breite, 0);
        p.scale(-1, 1);
      }
      p.setPen(QPen(QColor(20, 70, 150), 2));
      p.setBrush(Qt::NoBrush);
      QPainterPath bogen;
      bogen.moveTo(4, 6);
      bogen.cubicTo(9, 1, 16, 5, 12, 12);
      p.drawPath(bogen);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(20, 70, 150));
      p.drawPolygon(QPolygon({QPoint(1, 6), QPoint(6, 2), QPoint(7, 9)}));
      break;
    }
    case b::Strichcode:  // a small QR code: three finder squares and a few modules
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::black);
      for (QPoint ecke : {QPoint(1, 0), QPoint(10, 0), QPoint(1, 9)}) {
        p.drawRect(ecke.x(), ecke.y(), 5, 5);
        p.fillRect(ecke.x() + 1, ecke.y() + 1, 3, 3, Qt::white);
        p.fillRect(ecke.x() + 2, ecke.y() + 2, 1, 1, Qt::black);
      }
      for (QPoint modul : {QPoint(8, 7), QPoint(10, 9), QPoint(12, 11), QPoint(9, 12), QPoint(13, 8), QPoint(7, 10)})
        p.drawRect(modul.x(), modul.y(), 2, 2);
      break;
    default:
      break;
  }
}

}  // namespace

QIcon symbolFuerBefehl(int nummer) {
  const auto& knoepfe = symbolleiste128();
  if (nummer == 0 || std::find(knoepfe.begin(), knoepfe.end(), nummer) == knoepfe.end()) return {};
  QPixmap bild(breite, hoehe);
  bild.fill(Qt::transparent);
  {
    QPainter p(&bild);
    zeichne(nummer, p);
  }
  return QIcon(bild);
}

QIcon programmSymbol() {
  bindeProgrammsymbolEin();
  return QIcon(QStringLiteral(":/varnelo/Programmsymbol.svg"));
}

}  // namespace varnelo::app
