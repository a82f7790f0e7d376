// The label drawing, rendered into real images at 4 device units per millimetre.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <functional>

#include "editor/zeichnung/Aufkleberzeichnung.h"
#include "editor/zeichnung/Geraeteeinheiten.h"
#include "editor/zeichnung/Logobilder.h"
#include "editor/zeichnung/Textsatz.h"
#include "editor/zeichnung/Textschrift.h"
#include "platform/schrift/SchriftQt.h"

namespace varnelo::test {
namespace {

constexpr double s = 4;
const QRgb weiss = qRgb(255, 255, 255);
const QRgb rot = qRgb(255, 0, 0);
const QRgb gruen = qRgb(0, 255, 0);
const QRgb blau = qRgb(0, 0, 255);
const QRgb schwarz = qRgb(0, 0, 0);

// Label 60 x 25 mm at (5, 5) mm: outline from device (20, 20) to (259, 119).
editor::AufkleberEintrag aufkleber(int ecke = 0) {
  editor::AufkleberEintrag a;
  a.W = 60;
  a.H = 25;
  a.EckeW = a.EckeH = ecke;
  a.AufkleberAnzahl = 1;
  return a;
}

editor::FeldEintrag& feld(editor::AufkleberEintrag& a, int x, int y, int w, int h,
                          editor::FeldTyp typ = editor::FeldTyp::Text) {
  editor::FeldEintrag& f = a.Felder[a.FeldAnzahl];
  f.Nummer = a.FeldAnzahl++;
  f.X = x;
  f.Y = y;
  f.W = w;
  f.H = h;
  f.Typ = typ;
  f.Schrift.name = "DejaVu Sans";
  f.Schrift.hoehe = -16;
  return f;
}

QImage zeichne(const editor::AufkleberEintrag& a, int gewaehlt = -1, int feldGewaehlt = -1,
               QSize groesse = QSize(300, 160)) {
  QImage bild(groesse, QImage::Format_RGB32);
  bild.fill(Qt::white);
  QPainter maler(&bild);
  maler.setBrush(Qt::white);
  maler.setBackground(Qt::white);
  maler.setBackgroundMode(Qt::OpaqueMode);
  zeichneAufkleber(maler, a, 0, 5, 5, s, gewaehlt, feldGewaehlt);
  return bild;
}

int zaehle(const QImage& bild, const QRect& r, const std::function<bool(QRgb)>& passt) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (passt(bild.pixel(x, y))) ++n;
  return n;
}
auto ist(QRgb farbe) {
  return [farbe](QRgb p) { return (p & 0xffffff) == (farbe & 0xffffff); };
}
bool dunkel(QRgb p) { return qGray(p) < 128 && qRed(p) < 128; }

// Bounding box of the dark (text) pixels inside r.
QRect tinte(const QImage& bild, const QRect& r) {
  QRect box;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (dunkel(bild.pixel(x, y))) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(Aufkleberzeichnung, GewaehltesSchildRotDurchgezogenSonstSchwarzGestrichelt) {
  QImage gewaehlt = zeichne(aufkleber(), 0);
  const QRect oben(20, 20, 240, 1), unten(20, 119, 240, 1), rechts(259, 20, 1, 100);
  EXPECT_EQ(zaehle(gewaehlt, oben, ist(rot)), 240);
  EXPECT_EQ(zaehle(gewaehlt, unten, ist(rot)), 240);
  EXPECT_EQ(zaehle(gewaehlt, rechts, ist(rot)), 100);
  // Nothing outside the label's rectangle.
  EXPECT_EQ(zaehle(gewaehlt, QRect(260, 20, 10, 100), ist(rot)), 0);

  QImage anderes = zeichne(aufkleber(), 3);
  EXPECT_EQ(zaehle(anderes, oben, ist(rot)), 0);
  int striche = zaehle(anderes, oben, ist(schwarz));
  EXPECT_GT(striche, 60);
  EXPECT_LT(striche, 220) << "the outline of an unselected label is dashed";
}

TEST(Aufkleberzeichnung, EckenNurMitEckenmass) {
  EXPECT_EQ(zeichne(aufkleber(0), 0).pixel(20, 20), rot);
  QImage rund = zeichne(aufkleber(6), 0);
  EXPECT_EQ(rund.pixel(20, 20), weiss);
  EXPECT_EQ(rund.pixel(140, 20), rot);
}

TEST(Aufkleberzeichnung, RahmenDesGewaehltenFeldesGruen) {
  editor::AufkleberEintrag a = aufkleber();
  feld(a, 5, 2, 50, 5);
  feld(a, 5, 10, 50, 5);
  // Field 0 frame: (40, 28) to (239, 47); field 1 frame starts at y = 60.
  const QRect oben0(40, 28, 200, 1), oben1(40, 60, 200, 1);
  QImage bild = zeichne(a, 0, 0);
  EXPECT_EQ(zaehle(bild, oben0, ist(gruen)), 200);
  EXPECT_EQ(zaehle(bild, oben1, ist(schwarz)), 200);
  // The same field index on a label that is not selected stays black.
  QImage anderes = zeichne(a, 1, 0);
  EXPECT_EQ(zaehle(anderes, oben0, ist(schwarz)), 200);
}

TEST(Aufkleberzeichnung, Jahreszahlfeld) {
  editor::AufkleberEintrag a = aufkleber();
  editor::FeldEintrag& f = feld(a, 5, 2, 50, 10, editor::FeldTyp::Jahreszahl);
  // Marker from (11, 8) to (59, 16) mm: device (44, 32) to (236, 64).
  const QRect marker(44, 32, 192, 32);
  QImage leer = zeichne(a);
  EXPECT_EQ(zaehle(leer, QRect(44, 32, 192, 1), ist(rot)), 192) << "red marker frame";
  // The hatch rises from left to right: a red pixel continues up and to the right.
  const QRect schraffur(150, 48, 80, 14);
  int steigend = 0, fallend = 0;
  for (int y = schraffur.top(); y <= schraffur.bottom(); ++y)
    for (int x = schraffur.left(); x <= schraffur.right(); ++x)
      if (leer.pixel(x, y) == rot) {
        if (leer.pixel(x + 1, y - 1) == rot) ++steigend;
        if (leer.pixel(x + 1, y + 1) == rot) ++fallend;
      }
  EXPECT_GT(steigend, 100);
  EXPECT_EQ(fallend, 0);
  // "Jahreszahl-Feld" in black at the marker's top-left corner.
  QRect beschriftung = tinte(leer, marker.adjusted(1, 1, -1, -1));
  ASSERT_FALSE(beschriftung.isEmpty());
  EXPECT_LE(beschriftung.left(), 50);
  EXPECT_LE(beschriftung.top(), 40);
  EXPECT_GT(beschriftung.width(), 60);

  // The short year drops the first two characters.
  f.Text = "2007";
  f.JahrKurz = 1;
  QImage kurz = zeichne(a);
  f.Text = "07";
  f.JahrKurz = 0;
  QImage zwei = zeichne(a);
  f.Text = "2007";
  QImage lang = zeichne(a);
  EXPECT_EQ(kurz, zwei);
  EXPECT_NE(kurz, lang);
  EXPECT_NE(kurz, leer);
}

TEST(Aufkleberzeichnung, RegisterserienfeldBlauMitFallenderSchraffur) {
  editor::AufkleberEintrag a = aufkleber();
  editor::FeldEintrag& f = feld(a, 5, 2, 50, 10, editor::FeldTyp::Registerserie);
  f.Serie = "Registerserien,12-teilig";
  QImage bild = zeichne(a);
  EXPECT_EQ(zaehle(bild, QRect(44, 32, 192, 1), ist(blau)), 192);
  int steigend = 0, fallend = 0;
  for (int y = 48; y < 62; ++y)
    for (int x = 150; x < 230; ++x)
      if (bild.pixel(x, y) == blau) {
        if (bild.pixel(x + 1, y - 1) == blau) ++steigend;
        if (bild.pixel(x + 1, y + 1) == blau) ++fallend;
      }
  EXPECT_GT(fallend, 100);
  EXPECT_EQ(steigend, 0);
  EXPECT_FALSE(tinte(bild, QRect(45, 33, 190, 30)).isEmpty()) << "series name written";
}

TEST(Aufkleberzeichnung, BildBehaeltSeitenverhaeltnis) {
  editor::AufkleberEintrag a = aufkleber();
  a.W = 60;
  a.H = 40;
  editor::FeldEintrag& f = feld(a, 5, 2, 30, 30, editor::FeldTyp::Bild);
  f.BildDaten = QImage(400, 100, QImage::Format_RGB32);
  f.BildDaten.fill(QColor(0, 0, 255));
  f.BildBreite = 400;
  f.BildHoehe = 100;
  // Box (11, 8) to (39, 36) mm: device left 44, top 32, 112 x 112.
  EXPECT_EQ(editor::bildRechteck(s, 10, 7, 30, 30, 400, 100, 0), QRect(44, 32 + 42, 112, 28));
  EXPECT_EQ(editor::bildRechteck(s, 10, 7, 30, 30, 100, 400, 0), QRect(44, 32, 28, 112));
  EXPECT_EQ(editor::bildRechteck(s, 10, 7, 30, 30, 100, 400, 1), QRect(44 + 42, 32, 28, 112));
  EXPECT_EQ(editor::bildRechteck(s, 10, 7, 30, 30, 100, 400, 2), QRect(44 + 84, 32, 28, 112));

  QImage bild = zeichne(a, -1, -1, QSize(300, 220));
  QRect blauesFeld;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (bild.pixel(x, y) == blau) blauesFeld |= QRect(x, y, 1, 1);
  EXPECT_EQ(blauesFeld, QRect(44, 74, 112, 28));

  f.BildDaten = QImage();  // a picture that could not be loaded: an empty frame
  EXPECT_EQ(zaehle(zeichne(a, -1, -1, QSize(300, 220)), QRect(44, 32, 112, 112), ist(blau)), 0);
}

TEST(Aufkleberzeichnung, LogoOhneNamenSchwarzUnbekanntesLogoNichts) {
  editor::AufkleberEintrag a = aufkleber();
  a.LogoAnzahl = 3;
  a.Logos[0] = editor::LogoEintrag{0, 1, 1, 3, 3, 1, 0, "", {}, 0, 0};
  a.Logos[1] = editor::LogoEintrag{1, 10, 1, 3, 3, 1, 0, "77", {}, 0, 0};
  a.Logos[2] = editor::LogoEintrag{2, 20, 1, 12, 4, 1, 0, "1680", {}, 0, 0};
  QImage bild = zeichne(a);
  // Logo 0: device (24, 24) to (36, 36); logo 1: (60, 24) to (72, 36).
  EXPECT_EQ(zaehle(bild, QRect(24, 24, 12, 12), ist(schwarz)), 144);
  EXPECT_EQ(zaehle(bild, QRect(60, 24, 12, 12), ist(weiss)), 144);
  // Built-in logo 1680 stretched over (100, 24) to (148, 40), and nothing outside.
  const QRect box(100, 24, 48, 16);
  EXPECT_GT(zaehle(bild, box, [](QRgb p) { return (p & 0xffffff) != 0xffffff; }), 48 * 16 / 10);
  EXPECT_EQ(zaehle(bild, QRect(100, 41, 48, 10), [](QRgb p) { return (p & 0xffffff) != 0xffffff; }), 0);
  EXPECT_TRUE(editor::istEingebautesLogo("1680"));
  EXPECT_TRUE(editor::istEingebautesLogo("6099"));
  EXPECT_FALSE(editor::istEingebautesLogo("77"));
}

// Real text in DejaVu Sans: three lines stand on the inner box's lower edge.
TEST(Aufkleberzeichnung, DreiZeilenStehenAufDerUnterkante) {
  editor::AufkleberEintrag a = aufkleber();
  a.H = 35;
  editor::FeldEintrag& f = feld(a, 5, 2, 50, 30);
  f.Text = "Ag\nAg\nAg";
  // Inner box: (44, 32), 192 x 112; its lower edge is y = 144.
  QImage bild = zeichne(a, -1, -1, QSize(300, 200));
  QRect text = tinte(bild, QRect(44, 32, 192, 112));
  ASSERT_FALSE(text.isEmpty());
  EXPECT_LE(text.bottom(), 143);
  EXPECT_GE(text.bottom(), 138);
  EXPECT_LE(text.left(), 46);
  const QFontMetrics m(zuQFont(f.Schrift, editor::schriftGeraeteHoehe(-16, s)));
  EXPECT_NEAR(text.top(), 144 - 3 * (m.ascent() + m.descent()) + (m.ascent() - m.capHeight()), 3);
}

// The layout measures a line as the sum of its characters' widths in layout units; the drawn
// line must take exactly that room, scaled to the device, so kerning pairs ("AV", "To") may
// not pull it together. Right-aligned, a line ends 6 layout units inside the box, whatever
// the letters.
TEST(Aufkleberzeichnung, ZeilenNehmenDieSummeDerZeichenbreiten) {
  editor::AufkleberEintrag a = aufkleber();
  editor::FeldEintrag& f = feld(a, 5, 2, 50, 20);
  f.Schrift.hoehe = -30;
  f.Ausrichtung = 2;
  // Inner box: (44, 32), 192 x 72.
  const QRect innen(44, 32, 192, 72);
  const double k = s / editor::satzJeMillimeter;
  const auto schrift = editor::Textschrift::fuer(
      f.Schrift, editor::schriftGeraeteHoehe(f.Schrift.hoehe, editor::satzJeMillimeter), nullptr);
  const QFontMetricsF m(schrift->font());
  const double ende = 44 + (editor::geraet(editor::satzJeMillimeter, 48) - 6) * k;
  for (const char* text : {"AVAVAV", "To Ty", "HHHHHH"}) {
    SCOPED_TRACE(text);
    f.Text = text;
    QImage bild = zeichne(a);
    int summe = 0;
    for (QChar c : QString::fromUtf8(text)) summe += schrift->breite(c);
    const QRect t = tinte(bild, innen);
    ASSERT_FALSE(t.isEmpty());
    EXPECT_NEAR(t.right(), ende - m.rightBearing(QChar::fromLatin1(text[std::strlen(text) - 1])) * k, 2);
    EXPECT_NEAR(t.left(), ende - summe * k + m.leftBearing(QChar::fromLatin1(text[0])) * k, 2);
  }
}

// On the screen's opaque background a line is laid on white as a whole: a slanted letter
// that reaches into its neighbour's cell keeps its stroke there.
TEST(Aufkleberzeichnung, HintergrundLoeschtKeineUeberhaengendenBuchstaben) {
  editor::AufkleberEintrag a = aufkleber();
  editor::FeldEintrag& f = feld(a, 5, 2, 50, 20);
  f.Schrift.hoehe = -30;
  f.Schrift.kursiv = 1;
  f.Text = "ffff jjjj";
  QImage deckend = zeichne(a);
  QImage durchsichtig(deckend.size(), QImage::Format_RGB32);
  durchsichtig.fill(Qt::white);
  {
    QPainter maler(&durchsichtig);
    maler.setBrush(Qt::white);
    zeichneAufkleber(maler, a, 0, 5, 5, s);
  }
  const QRect innen(44, 32, 192, 72);
  EXPECT_EQ(zaehle(deckend, innen, dunkel), zaehle(durchsichtig, innen, dunkel));
}

// The first line of a text that the layout breaks, on the K1685 spine label's top field (34 x
// 10 mm): its umlaut keeps its dots inside the field, on a zoomed screen and on paper. In the
// default font the two lines do not both fit; a smaller one fits one line, which the count
// takes for two.
TEST(Aufkleberzeichnung, ErsteZeileBehaeltIhreUmlautpunkteImFeld) {
  struct Fall {
    const char* name;
    long hoehe;
    double s;
  };
  const Fall faelle[] = {
      {"Vorgabeschrift, Bildschirm", -16, 8},
      {"Vorgabeschrift, Papier", -16, 1200 / 25.4},
      {"kleine Schrift, Bildschirm", -12, 8},
      {"kleine Schrift, Papier", -12, 1200 / 25.4},
  };
  const QString text = QString::fromUtf8("Kopf Ärztekammer");
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    editor::AufkleberEintrag a;
    a.W = 38;
    a.H = 14;
    a.AufkleberAnzahl = 1;
    editor::FeldEintrag& f = feld(a, 2, 2, 34, 10);
    f.Schrift.name = "Arial";
    f.Schrift.hoehe = fall.hoehe;
    f.Ausrichtung = 0;
    f.Text = text.toStdString();
    QImage bild(editor::geraet(fall.s, 40), editor::geraet(fall.s, 16), QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
      QPainter maler(&bild);
      maler.setBrush(Qt::white);
      maler.setBackground(Qt::white);
      maler.setBackgroundMode(Qt::OpaqueMode);
      zeichneAufkleber(maler, a, 0, 0, 0, fall.s);
    }
    const QRect innen(editor::geraet(fall.s, 3), editor::geraet(fall.s, 3), editor::geraet(fall.s, 32),
                      editor::geraet(fall.s, 8));
    // The columns of the "Ä" (its middle, clear of its neighbours): the line begins at L, and
    // each character stands at the sum of the widths before it.
    const QFontMetrics m(zuQFont(f.Schrift, editor::schriftGeraeteHoehe(f.Schrift.hoehe, fall.s)), &bild);
    int x = innen.left();
    for (QChar c : QStringLiteral("Kopf ")) x += m.horizontalAdvance(c);
    const int breite = m.horizontalAdvance(QChar(0xC4));
    const QRect spalten(x + breite / 5, innen.top(), breite * 3 / 5, innen.height());
    std::vector<bool> zeilen;  // rows of the columns with ink, from the box's top
    for (int y = spalten.top(); y <= spalten.bottom(); ++y)
      zeilen.push_back(zaehle(bild, QRect(spalten.left(), y, spalten.width(), 1), dunkel) > 0);
    const auto erste = std::find(zeilen.begin(), zeilen.end(), true);
    ASSERT_NE(erste, zeilen.end()) << "the first line is drawn";
    EXPECT_GT(erste - zeilen.begin(), 0) << "the umlaut touches the box's top edge: it is cut there";
    // Dots, a clear row, then the letter.
    const auto luecke = std::find(erste, zeilen.end(), false);
    EXPECT_TRUE(std::find(luecke, zeilen.end(), true) != zeilen.end()) << "the dots stand above the letter";
    EXPECT_LT(luecke - erste, m.ascent() / 5) << "what stands at the top is the dots, not the letter";
  }
}

// Whatever reaches beyond a field's box is cut at its edge (across the width three units
// later), on paper as on the screen: descenders under the lower edge, a line broken after the
// character that overflows, vertical fields in both directions. A text that fits is whole.
TEST(Aufkleberzeichnung, TextBleibtInSeinemFeld) {
  struct Fall {
    const char* name;
    const char* text;
    long hoehe;
    int senkrecht, drehung;
    bool ragtHinaus;  // the text without its clip would reach beyond the box
  };
  const Fall faelle[] = {
      {"Unterlaengen an der Unterkante", "Hgjpqy", -90, 0, 0, true},
      {"Zeile breiter als das Feld", "WWWWWWWWWWWWWWWWWWWWWW", -30, 0, 0, true},
      {"senkrecht aufwaerts", "Hgjpqy WWWWWWWWWWWWWW", -90, 1, 0, true},
      {"senkrecht abwaerts", "Hgjpqy WWWWWWWWWWWWWW", -90, 1, 1, true},
      {"passt", "Amen", -16, 0, 0, false},
  };
  for (const Fall& fall : faelle) {
    for (const bool deckend : {false, true}) {
      SCOPED_TRACE(std::string(fall.name) + (deckend ? ", opaque background" : ", paper"));
      editor::AufkleberEintrag a = aufkleber();
      a.H = 35;
      editor::FeldEintrag& f = feld(a, 5, 8, 50, 20);
      f.Text = fall.text;
      f.Schrift.hoehe = fall.hoehe;
      f.Senkrecht = fall.senkrecht;
      f.Drehung = fall.drehung;
      // Inner box (44, 56), 192 x 72.
      const QRect clip = fall.senkrecht ? QRect(44, 56, 192, 72) : QRect(44, 56, 195, 72);
      QImage bild(QSize(300, 200), QImage::Format_RGB32);
      bild.fill(Qt::white);
      {
        QPainter maler(&bild);
        maler.setBackground(Qt::white);
        if (deckend) maler.setBackgroundMode(Qt::OpaqueMode);
        zeichneAufkleber(maler, a, editor::masseAusEintrag(a), 5, 5, s, editor::Zeichenziel::Papier);
      }
      const int innen = zaehle(bild, clip, dunkel);
      EXPECT_GT(innen, 0) << "the text is drawn";
      EXPECT_EQ(zaehle(bild, bild.rect(), dunkel), innen) << "ink outside the field";
      if (!fall.ragtHinaus) {
        const QFontMetrics m(zuQFont(f.Schrift, editor::schriftGeraeteHoehe(f.Schrift.hoehe, s)), &bild);
        const QRect t = tinte(bild, clip);
        EXPECT_GT(t.width(), m.horizontalAdvance(QString::fromUtf8(fall.text)) * 3 / 4) << "the whole text";
      }
    }
  }
}

// A centred vertical field reading upwards: the two lines are centred across the box and each
// along its height.
TEST(Aufkleberzeichnung, SenkrechtZentriertAufwaerts) {
  editor::AufkleberEintrag a = aufkleber();
  a.W = 30;
  a.H = 65;
  editor::FeldEintrag& f = feld(a, 1, 2, 20, 60);
  f.Senkrecht = 1;
  f.Ausrichtung = 1;
  f.Text = "MMMM\nMMMM";
  // Inner box: (28, 32), 72 x 232; centre (64, 148).
  QImage bild = zeichne(a, -1, -1, QSize(200, 300));
  QRect text = tinte(bild, QRect(28, 32, 72, 232));
  ASSERT_FALSE(text.isEmpty());
  EXPECT_NEAR(text.center().y(), 148, 2);
  EXPECT_NEAR(text.center().x(), 64, 5);
  EXPECT_GT(text.height(), text.width()) << "the text runs along the height";

  // Reading downwards mirrors the block: the same box, turned by 180 degrees.
  f.Drehung = 1;
  QRect abwaerts = tinte(zeichne(a, -1, -1, QSize(200, 300)), QRect(28, 32, 72, 232));
  EXPECT_NEAR(abwaerts.center().y(), 148, 2);
  EXPECT_NEAR(abwaerts.center().x(), 64, 5);
}

}  // namespace
}  // namespace varnelo::test
