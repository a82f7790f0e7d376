// Labels printed into real PDF files and read back with poppler: every text at the format's
// own geometry minus the offsets, pages in the format's orientation, one page per sheet.
#include <gtest/gtest.h>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QSet>

#include <algorithm>
#include <filesystem>
#include <map>

#include "Druckdaten.h"
#include "editor/model/Bildladen.h"
#include "editor/zeichnung/Aufkleberzeichnung.h"
#include "platform/drucker/Drucker.h"
#include "printing/model/Druckausgabe.h"
#include "printing/model/Justierungsspeicher.h"
#include "schildtyp/model/Bogenbeschreibung.h"

namespace varnelo::test {

using platform::operator""_mm;
namespace {

class Seitendruck : public Datenordner {
 protected:
  std::string drucke(const std::string& format, const std::vector<printing::PrintRow>& zeilen, int start,
                     const printing::Justierung& j) {
    const std::string pdf = pfad("aus.pdf");
    QPrinter drucker(QPrinter::HighResolution);
    richteDruckerEin(drucker, *platform::findeDrucker(platform::pdfDruckerName), QString::fromStdString(pdf));
    const printing::Druckbogen bogen = printing::leseDruckbogen(format);
    EXPECT_TRUE(druckeGruppe(drucker, bildeGruppen(zeilen)[0], bogen, start, j));
    return pdf;
  }
};

// Where the text of field j of the label at position k begins and where its line ends below:
// the inner box one millimetre inside the field, the line standing on its lower edge.
void erwarteText(const PdfInhalt& pdf, const QString& text, int seite, const schildtyp::Schildtyp& f, int k, int j,
                 const printing::Justierung& justierung) {
  const PdfWort* w = pdf.wort(text);
  ASSERT_NE(w, nullptr) << text.toStdString();
  const bool quer = f.ausrichtung == 2;
  const double links = (f.aufkleber[k].x - (quer ? justierung.hoehenabstand : justierung.seitenabstand)).wert();
  const double oben = (f.aufkleber[k].y - (quer ? justierung.seitenabstand : justierung.hoehenabstand)).wert();
  EXPECT_EQ(w->seite, seite) << text.toStdString();
  EXPECT_NEAR(w->links, links + f.felder[j].x.wert() + 1, 0.1) << text.toStdString();
  EXPECT_NEAR(w->unten, oben + f.felder[j].y.wert() + f.felder[j].h.wert() - 1, 0.1) << text.toStdString();
}

TEST_F(Seitendruck, TexteLiegenAufDerGeometrieDerFormatdatenbankMinusAbstaende) {
  for (bool quer : {false, true}) {
    SCOPED_TRACE(quer ? "quer" : "hoch");
    const std::string format = pfad(quer ? "Q.mdb" : "H.mdb");
    const schildtyp::Schildtyp f = gitterFormat(quer ? "Quer" : "Hoch", 3, quer ? 5 : 7, quer);
    legeFormatAn(format, f);
    auto dok = leeresDokument(format);
    beschrifte(*dok, 0, 0, "Erster");
    beschrifte(*dok, 1, 2, "Zweiter");
    beschrifte(*dok, 2, 1, "Dritter");
    beschrifte(*dok, 3, 0, "Vierter");
    const printing::Justierung j{platform::Millimeter(1.5), platform::Millimeter(2.3)};
    const PdfInhalt pdf = lesePdf(drucke(format, zeilenAus(*dok, 4), 2, j));
    ASSERT_EQ(pdf.seiten.size(), 1u);
    EXPECT_NEAR(pdf.seiten[0].first, quer ? 297 : 210, 0.5);
    EXPECT_NEAR(pdf.seiten[0].second, quer ? 210 : 297, 0.5);
    // Start at position 2: labels 1 to 4 go to positions 2 to 5.
    erwarteText(pdf, QStringLiteral("Erster"), 0, f, 1, 0, j);
    erwarteText(pdf, QStringLiteral("Zweiter"), 0, f, 2, 2, j);
    erwarteText(pdf, QStringLiteral("Dritter"), 0, f, 3, 1, j);
    erwarteText(pdf, QStringLiteral("Vierter"), 0, f, 4, 0, j);
  }
}

// "Kopf Ärztekammer" in the top field of the K1685 spine label (34 x 10 mm), printed on the
// installed sheet: in the default font it breaks into two lines that do not both fit, in a
// smaller font it is one line that the count takes for two. Either way the first line stands
// inside the field, its umlaut with its dots.
TEST_F(Seitendruck, ErsteZeileEinesUmbrochenenTextesLiegtImFeld) {
  const std::string format = pfad("K1685.mdb");
  std::filesystem::copy_file(std::string(VARNELO_TEST_DATEN) + "/Kestra/K1685.mdb", format);
  auto dok = leeresDokument(format);
  const long hoehen[] = {-16, -12};
  for (int i = 0; i < 2; ++i) {
    beschrifte(*dok, i, 0, "Kopf Ärztekammer");
    dok->Aufkleber[i].Felder[0].Schrift.name = "Arial";
    dok->Aufkleber[i].Felder[0].Schrift.hoehe = hoehen[i];
  }
  const std::string pdf = drucke(format, zeilenAus(*dok, 2), 1, {});
  const PdfInhalt inhalt = lesePdf(pdf);
  const Graubild bild = rendere(pdf, 0, 600);
  ASSERT_GT(bild.breite, 0);
  const printing::Druckbogen bogen = printing::leseDruckbogen(format);
  const schildtyp::Feld& feld = bogen.typ.felder[0];
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(hoehen[i]);
    const schildtyp::Aufkleberlage& a = bogen.typ.aufkleber[i];
    const double links = (a.x + feld.x).wert() + 1, oben = (a.y + feld.y).wert() + 1,
                 unten = (a.y + feld.y + feld.h).wert() - 1;
    const PdfWort* kopf = nullptr;
    const PdfWort* umlaut = nullptr;
    for (const PdfWort& w : inhalt.woerter) {
      if (w.links < links - 0.1 || w.links > (a.x + a.w).wert()) continue;
      if (w.text == QStringLiteral("Kopf")) kopf = &w;
      if (w.text.startsWith(QChar(0xC4))) umlaut = &w;
    }
    ASSERT_NE(kopf, nullptr);
    ASSERT_NE(umlaut, nullptr);
    EXPECT_GE(kopf->oben, oben - 0.05)
        << "the first line's cell begins inside the field (to a device unit and poppler's ascent)";
    EXPECT_NEAR(kopf->links, links, 0.1);
    // The printed "Ä": the middle of its width, from the field's top down.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(1000);
    const double em = -hoehen[i] / 3.0;  // mm
    const double breite = QFontMetricsF(font).horizontalAdvance(QChar(0xC4)) / 1000 * em;
    std::vector<bool> zeilen;
    const double schritt = 25.4 / bild.dpi;
    for (double y = oben + schritt / 2; y < unten; y += schritt) {
      bool tinte = false;
      for (double x = umlaut->links + breite / 5; x < umlaut->links + breite * 4 / 5; x += schritt)
        tinte = tinte || bild.bei(x, y) < 128;
      zeilen.push_back(tinte);
    }
    const auto erste = std::find(zeilen.begin(), zeilen.end(), true);
    ASSERT_NE(erste, zeilen.end());
    EXPECT_GT(erste - zeilen.begin(), 0) << "the umlaut touches the field's top edge: it is cut there";
    const auto luecke = std::find(erste, zeilen.end(), false);
    EXPECT_TRUE(std::find(luecke, zeilen.end(), true) != zeilen.end()) << "the dots stand above the letter";
    EXPECT_LT((luecke - erste) * schritt, em / 5) << "what stands at the top is the dots, not the letter";
  }
}

TEST_F(Seitendruck, VolleBogenUndStartZweiGebenZweiSeitenMitLeererErsterPosition) {
  const std::string format = pfad("K.mdb");
  const schildtyp::Schildtyp f = gitterFormat("Klein", 2, 2);
  legeFormatAn(format, f);
  auto dok = leeresDokument(format);
  for (int i = 0; i < 4; ++i) beschrifte(*dok, i, 0, "Schild" + std::to_string(i + 1));
  const PdfInhalt pdf = lesePdf(drucke(format, zeilenAus(*dok, 4), 2, {}));
  ASSERT_EQ(pdf.seiten.size(), 2u);
  erwarteText(pdf, QStringLiteral("Schild1"), 0, f, 1, 0, {});
  erwarteText(pdf, QStringLiteral("Schild3"), 0, f, 3, 0, {});
  erwarteText(pdf, QStringLiteral("Schild4"), 1, f, 0, 0, {});
  for (const PdfWort& w : pdf.woerter)
    EXPECT_FALSE(w.seite == 0 && w.unten < (f.aufkleber[0].y + f.aufkleber[0].h).wert() &&
                 w.links < f.aufkleber[1].x.wert())
        << "position 1 of the first page stays empty";
}

TEST_F(Seitendruck, PapierZeigtKeineMarkierungenDesBildschirms) {
  // The series below is not among the installed ones: the label prints once.
  std::filesystem::copy_file(std::string(VARNELO_TEST_DATEN) + "/register.mdb", pfad("register.mdb"));
  const std::string format = pfad("M.mdb");
  legeFormatAn(format, gitterFormat("Marker", 1, 1));
  auto dok = leeresDokument(format);
  editor::FeldEintrag& jahr = dok->Aufkleber[0].Felder[0];
  jahr.Typ = editor::FeldTyp::Jahreszahl;
  jahr.Text = "2026";
  jahr.JahrKurz = 1;
  editor::FeldEintrag& serie = dok->Aufkleber[0].Felder[1];
  serie.Typ = editor::FeldTyp::Registerserie;
  serie.Serie = "A-Z";
  serie.Text = "Register";
  const PdfInhalt pdf = lesePdf(drucke(format, zeilenAus(*dok, 1), 1, {}));
  EXPECT_NE(pdf.wort(QStringLiteral("26")), nullptr) << "the short year is printed";
  EXPECT_NE(pdf.wort(QStringLiteral("Register")), nullptr);
  EXPECT_EQ(pdf.wort(QStringLiteral("Jahreszahl-Feld")), nullptr);
  EXPECT_EQ(pdf.wort(QStringLiteral("A-Z")), nullptr);
}

TEST_F(Seitendruck, AufPapierLogosUndTexteAberKeineUmrisseUndRahmen) {
  const std::string format = pfad("L.mdb");
  schildtyp::Schildtyp f = gitterFormat("Logo", 1, 1);
  f.logos.push_back({40.0_mm, 28.0_mm, 15.0_mm, 6.0_mm, ""});  // an empty name is a solid black box
  legeFormatAn(format, f);
  auto dok = leeresDokument(format);
  beschrifte(*dok, 0, 0, "Papier");
  const std::string pdf = drucke(format, zeilenAus(*dok, 1), 1, {});
  const Graubild bild = rendere(pdf, 0, 150);
  ASSERT_GT(bild.breite, 0);
  const schildtyp::Aufkleberlage& a = f.aufkleber[0];
  EXPECT_LT(bild.bei(a.x.wert() + 40 + 7.5, a.y.wert() + 28 + 3), 64) << "the logo is printed";
  // Along the label's outline and the frame of an empty field: nothing but paper.
  const schildtyp::Feld& leer = f.felder[2];
  for (double t = 0.2; t < 0.8; t += 0.05) {
    EXPECT_EQ(bild.bei((a.x + a.w * t).wert(), a.y.wert()), 255) << "outline at " << t;
    EXPECT_EQ(bild.bei(a.x.wert(), (a.y + a.h * t).wert()), 255) << "outline at " << t;
    EXPECT_EQ(bild.bei((a.x + leer.x + leer.w * t).wert(), (a.y + leer.y).wert()), 255) << "field frame at " << t;
  }
  const PdfInhalt inhalt = lesePdf(pdf);  // the word points into it
  const PdfWort* wort = inhalt.wort(QStringLiteral("Papier"));
  ASSERT_NE(wort, nullptr);
  int dunkel = 0;
  for (double x = wort->links; x < wort->rechts; x += 0.1)
    for (double y = wort->oben; y < wort->unten; y += 0.1) dunkel += bild.bei(x, y) < 128;
  EXPECT_GT(dunkel, 10) << "the text is printed";
}

// A register-series label prints as one label per register of its series, on consecutive
// positions and across sheets, each copy with its register's text; a series that no longer
// exists prints once.
TEST_F(Seitendruck, RegisterserieDrucktJeRegisterEinSchild) {
  std::filesystem::copy_file(std::string(VARNELO_TEST_DATEN) + "/register.mdb", pfad("register.mdb"));
  const std::string format = pfad("R.mdb");
  const schildtyp::Schildtyp f = gitterFormat("Register", 3, 7);
  legeFormatAn(format, f);
  auto dok = leeresDokument(format);
  auto serie = [&](int i, const char* name, const char* text) {
    beschrifte(*dok, i, 0, "Titel" + std::to_string(i));
    editor::FeldEintrag& feld = dok->Aufkleber[i].Felder[1];
    feld.Typ = editor::FeldTyp::Registerserie;
    feld.Serie = name;
    feld.Text = text;
    feld.Ausrichtung = 0;  // left, so that each text begins where the field does
  };
  serie(0, "Registerserien,12-teilig", "Aa - Bn");
  beschrifte(*dok, 1, 0, "Danach");
  serie(2, "Registerserien,1-25", "1");
  serie(3, "Geloeschte Serie", "Einmal");
  const std::vector<printing::PrintRow> zeilen = zeilenAus(*dok, 4);
  EXPECT_EQ(zeilen[0].registerAnzahl, 12);
  EXPECT_EQ(zeilen[3].registerAnzahl, 1);
  const PdfInhalt pdf = lesePdf(drucke(format, zeilen, 1, {}));
  // 12 + 1 + 25 + 1 = 39 labels on sheets of 21.
  ASSERT_EQ(pdf.seiten.size(), 2u);
  const char* anfang[] = {"Aa", "Boa", "Ea", "Ga", "Hea", "Kaa", "Laa", "Mo", "Ra", "Schaa", "Sta", "Waa"};
  for (int k = 0; k < 12; ++k) erwarteText(pdf, QString::fromLatin1(anfang[k]), 0, f, k, 1, {});
  int titel = 0;
  for (const PdfWort& w : pdf.woerter) titel += w.text == QStringLiteral("Titel0");
  EXPECT_EQ(titel, 12) << "every copy keeps the label's other fields";
  erwarteText(pdf, QStringLiteral("Danach"), 0, f, 12, 0, {});
  erwarteText(pdf, QStringLiteral("Titel2"), 0, f, 13, 0, {});
  // Registers 1 to 25 from position 14 of the first sheet on: the 25th at position 17 of the
  // second.
  const PdfWort* letzter = nullptr;
  for (const PdfWort& w : pdf.woerter)
    if (w.text == QStringLiteral("25")) letzter = &w;
  ASSERT_NE(letzter, nullptr);
  EXPECT_EQ(letzter->seite, 1);
  EXPECT_NEAR(letzter->links, f.aufkleber[16].x.wert() + f.felder[1].x.wert() + 1, 0.1);
  int einmal = 0;
  for (const PdfWort& w : pdf.woerter) einmal += w.text == QStringLiteral("Einmal");
  EXPECT_EQ(einmal, 1);
  erwarteText(pdf, QStringLiteral("Einmal"), 1, f, 17, 1, {});
}

TEST_F(Seitendruck, BildfeldZeigtDasBildImEingepasstenRechteck) {
  const std::string format = pfad("B.mdb");
  const schildtyp::Schildtyp f = gitterFormat("Bild", 1, 1);
  legeFormatAn(format, f);
  QImage schwarz(40, 10, QImage::Format_RGB32);
  schwarz.fill(Qt::black);
  ASSERT_TRUE(schwarz.save(QString::fromStdString(pfad("logo.bmp"))));
  auto dok = leeresDokument(format);
  beschrifte(*dok, 0, 1, "Text");
  editor::FeldEintrag& feld = dok->Aufkleber[0].Felder[0];
  feld.Typ = editor::FeldTyp::Bild;
  feld.Text = pfad("logo.bmp");
  feld.Ausrichtung = 1;
  ASSERT_TRUE(ladeBild(feld));
  const Graubild bild = rendere(drucke(format, zeilenAus(*dok, 1), 1, {}), 0, 300);
  ASSERT_GT(bild.breite, 0);
  // Where the drawing fits the picture, in mm (at 100 units per mm).
  const schildtyp::Aufkleberlage& a = f.aufkleber[0];
  const schildtyp::Feld& box = f.felder[0];
  const QRect r =
      editor::bildRechteck(100, (a.x + box.x).wert(), (a.y + box.y).wert(), box.w.wert(), box.h.wert(), 40, 10, 1);
  const double links = r.left() / 100.0, oben = r.top() / 100.0, rechts = r.right() / 100.0, unten = r.bottom() / 100.0;
  ASSERT_GT(rechts - links, 10);
  for (double x : {links + 0.3, (links + rechts) / 2, rechts - 0.3})
    for (double y : {oben + 0.3, unten - 0.3}) EXPECT_LT(bild.bei(x, y), 64) << x << " " << y;
  // Beside it, still inside the field: paper.
  EXPECT_EQ(bild.bei(links - 0.5, (oben + unten) / 2), 255);
  EXPECT_EQ(bild.bei(rechts + 0.5, (oben + unten) / 2), 255);
}

// A photo far larger than its field goes into the PDF at the resolution of the field, and once
// for all the labels that show it.
TEST_F(Seitendruck, GrossesBildInDerAufloesungDesFeldesUndEinmalInDerPdf) {
  const std::string format = pfad("G.mdb");
  const schildtyp::Schildtyp f = gitterFormat("Gross", 3, 1);
  legeFormatAn(format, f);
  QImage gross(6000, 1500, QImage::Format_RGB32);
  gross.fill(Qt::white);
  for (int y = 0; y < gross.height(); ++y)
    std::fill_n(reinterpret_cast<QRgb*>(gross.scanLine(y)), 3000, qRgb(0, 0, 0));  // left half black
  ASSERT_TRUE(gross.save(QString::fromStdString(pfad("foto.png"))));
  auto dok = leeresDokument(format);
  for (int i = 0; i < 3; ++i) {
    editor::FeldEintrag& feld = dok->Aufkleber[i].Felder[0];
    feld.Typ = editor::FeldTyp::Bild;
    feld.Text = pfad("foto.png");
    feld.Ausrichtung = 1;
    ASSERT_TRUE(ladeBild(feld));
  }
  const std::string pdf = drucke(format, zeilenAus(*dok, 3), 1, {});

  QProcess liste;
  liste.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QString::fromStdString(pdf)});
  ASSERT_TRUE(liste.waitForFinished(30000));
  const QStringList zeilen = QString::fromUtf8(liste.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(zeilen.size(), 2 + 3) << "header, rule and one row per label";
  const double hoechstens = f.felder[0].w.wert() / 25.4 * 1200 + 2;  // device pixels of the field's width
  QSet<QString> objekte;
  for (int k = 2; k < zeilen.size(); ++k) {
    const QStringList spalten = zeilen[k].simplified().split(u' ');
    ASSERT_GT(spalten.size(), 11);
    EXPECT_LE(spalten[3].toInt(), hoechstens) << zeilen[k].toStdString();
    objekte.insert(spalten[10]);
  }
  EXPECT_EQ(objekte.size(), 1) << "one picture object for the three labels";

  // Still the picture: black on the left of its rectangle, paper on the right.
  const Graubild bild = rendere(pdf, 0, 300);
  for (int k = 0; k < 3; ++k) {
    const schildtyp::Aufkleberlage& a = f.aufkleber[k];
    const QRect r = editor::bildRechteck(100, (a.x + f.felder[0].x).wert(), (a.y + f.felder[0].y).wert(),
                                         f.felder[0].w.wert(), f.felder[0].h.wert(), 6000, 1500, 1);
    const double mitte = (r.top() + r.bottom()) / 200.0;
    EXPECT_LT(bild.bei(r.left() / 100.0 + 0.5, mitte), 64) << k;
    EXPECT_GT(bild.bei(r.right() / 100.0 - 0.5, mitte), 200) << k;
  }
}

// A sheet for the scale correction: label A near the sheet's corner, label B with its first
// field's text 150 mm right of the sheet's left edge; three fields, left, centred and right.
schildtyp::Schildtyp massstabFormat(bool quer) {
  schildtyp::Schildtyp f;
  f.ausrichtung = quer ? 2 : 1;
  f.breite = platform::Millimeter(quer ? 297 : 210);
  f.hoehe = platform::Millimeter(quer ? 210 : 297);
  f.name = "Massstab";
  f.aufkleber = {{10_mm, 20_mm, 60_mm, 30_mm}, {146_mm, 160_mm, 60_mm, 30_mm}};
  f.felder = {{3_mm, 2_mm, 54_mm, 8_mm, 0}, {3_mm, 11_mm, 54_mm, 8_mm, 0}, {3_mm, 20_mm, 54_mm, 8_mm, 0}};
  return f;
}

// With a scale correction every text keeps its size and moves by the point its alignment holds
// (start, middle, end), scaled about the sheet's corner before the offsets; on a landscape
// sheet X acts along the sheet's height. 99.5 % across moves the text 150 mm right of the
// corner 0.75 mm left.
TEST_F(Seitendruck, MassstabVerschiebtTexteUmDieGestreckteLage) {
  struct Fall {
    const char* name;
    bool quer;
    double x, y;  // percent
  };
  for (const Fall& fall : {Fall{"waagerecht 99.5", false, 99.5, 100}, Fall{"senkrecht 100.4", false, 100, 100.4},
                           Fall{"beide 90 und 110", false, 90, 110}, Fall{"quer", true, 99.5, 100.6}}) {
    SCOPED_TRACE(fall.name);
    const std::string format = pfad(fall.quer ? "MQ.mdb" : "MH.mdb");
    if (!std::filesystem::exists(format)) legeFormatAn(format, massstabFormat(fall.quer));
    auto dok = leeresDokument(format);
    const char* texte[2][3] = {{"Links", "Mitte", "Ende"}, {"Rechts", "Zentrum", "Schluss"}};
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 3; ++j) {
        beschrifte(*dok, i, j, texte[i][j]);
        dok->Aufkleber[i].Felder[j].Ausrichtung = j;
      }
    const printing::Justierung ohne{platform::Millimeter(1.5), platform::Millimeter(2.3)};
    printing::Justierung mit = ohne;
    mit.massstabX = fall.x / 100;
    mit.massstabY = fall.y / 100;
    const PdfInhalt vorher = lesePdf(drucke(format, zeilenAus(*dok, 2), 1, ohne));
    const PdfInhalt nachher = lesePdf(drucke(format, zeilenAus(*dok, 2), 1, mit));
    // Along the sheet's width and height: offsets and scales swap on a landscape sheet.
    const double kx = (fall.quer ? fall.y : fall.x) / 100, ky = (fall.quer ? fall.x : fall.y) / 100;
    const double dx = (fall.quer ? ohne.hoehenabstand : ohne.seitenabstand).wert();
    const double dy = (fall.quer ? ohne.seitenabstand : ohne.hoehenabstand).wert();
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 3; ++j) {
        const QString text = QString::fromLatin1(texte[i][j]);
        SCOPED_TRACE(text.toStdString());
        const PdfWort* a = vorher.wort(text);
        const PdfWort* b = nachher.wort(text);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        auto anker = [j](const PdfWort* w) {
          return j == 0 ? w->links : (j == 1 ? (w->links + w->rechts) / 2 : w->rechts);
        };
        EXPECT_NEAR(anker(b) + dx, (anker(a) + dx) * kx, 0.05) << "scaled about the sheet's corner";
        EXPECT_NEAR(b->unten + dy, (a->unten + dy) * ky, 0.05);
        EXPECT_NEAR(b->rechts - b->links, a->rechts - a->links, 0.02) << "the font keeps its size";
      }
    if (!fall.quer && fall.y == 100 && fall.x == 99.5) {
      const PdfWort* rechts = nachher.wort(QStringLiteral("Rechts"));
      EXPECT_NEAR(vorher.wort(QStringLiteral("Rechts"))->links, 150 - 1.5, 0.1);
      EXPECT_NEAR(rechts->links, 150 * 0.995 - 1.5, 0.05);
      EXPECT_NEAR(vorher.wort(QStringLiteral("Rechts"))->links - rechts->links, 0.75, 0.05);
    }
  }
}

// Turned texts in a vertical field: reading upwards the line's start (its lower end) and the
// middle of its cell keep their place relative to the scaled box, reading downwards its
// centred middle; the text keeps its length.
TEST_F(Seitendruck, MassstabVerschiebtSenkrechteTexte) {
  schildtyp::Schildtyp f = massstabFormat(false);
  f.felder = {{5_mm, 2_mm, 10_mm, 26_mm, 1}, {30_mm, 2_mm, 10_mm, 26_mm, 1}};
  const std::string format = pfad("MS.mdb");
  legeFormatAn(format, f);
  auto dok = leeresDokument(format);
  beschrifte(*dok, 1, 0, "Aufwärts");
  beschrifte(*dok, 1, 1, "Abwärts");
  dok->Aufkleber[1].Felder[1].Drehung = 1;
  dok->Aufkleber[1].Felder[1].Ausrichtung = 1;
  printing::Justierung mit;
  mit.massstabX = 0.97;
  mit.massstabY = 1.03;
  const PdfInhalt vorher = lesePdf(drucke(format, zeilenAus(*dok, 2), 1, {}));
  const PdfInhalt nachher = lesePdf(drucke(format, zeilenAus(*dok, 2), 1, mit));
  struct Fall {
    const char* text;
    bool mitte;  // along the line: the middle (centred) or the lower end
  };
  for (const Fall& fall : {Fall{"Aufwärts", false}, Fall{"Abwärts", true}}) {
    SCOPED_TRACE(fall.text);
    const PdfWort* a = vorher.wort(QString::fromUtf8(fall.text));
    const PdfWort* b = nachher.wort(QString::fromUtf8(fall.text));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_GT(a->unten - a->oben, a->rechts - a->links) << "printed turned";
    auto laengs = [&](const PdfWort* w) { return fall.mitte ? (w->oben + w->unten) / 2 : w->unten; };
    EXPECT_NEAR((b->links + b->rechts) / 2, (a->links + a->rechts) / 2 * 0.97, 0.05);
    EXPECT_NEAR(laengs(b), laengs(a) * 1.03, 0.05);
    EXPECT_NEAR(b->unten - b->oben, a->unten - a->oben, 0.02);
  }
}

// A scaled sheet breaks a text where the unscaled one does, even where the narrower box would
// take a character less; and at 100 % from "drgbskal.ini" every position is as without it.
TEST_F(Seitendruck, MassstabLaesstZeilenumbruecheUndBeiHundertAllesGleich) {
  const std::string format = pfad("MU.mdb");
  legeFormatAn(format, massstabFormat(false));
  auto dok = leeresDokument(format);
  beschrifte(*dok, 1, 0, "1234567890123456789012345678901234567890");
  beschrifte(*dok, 1, 1, "Zwei Worte");
  printing::Justierung schmal;
  schmal.massstabX = 0.9;
  auto woerter = [](const PdfInhalt& pdf) {
    QStringList t;
    for (const PdfWort& w : pdf.woerter) t << w.text;
    return t;
  };
  const PdfInhalt voll = lesePdf(drucke(format, zeilenAus(*dok, 2), 1, {}));
  ASSERT_FALSE(voll.woerter.empty());
  ASSERT_LT(voll.woerter[0].text.size(), 40) << "the digits are broken into lines";
  EXPECT_EQ(woerter(lesePdf(drucke(format, zeilenAus(*dok, 2), 1, schmal))), woerter(voll));

  // The same job with the scale read back from the file at 100.0 %: the same words at the
  // same places, to the last digit pdftotext gives.
  auto bbox = [](const std::string& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QString::fromStdString(pdf), QStringLiteral("-")});
    p.waitForFinished(-1);
    return p.readAllStandardOutput();
  };
  const printing::Justierung ohneDatei{platform::Millimeter(1.5), platform::Millimeter(2.3)};
  const QByteArray vorher = bbox(drucke(format, zeilenAus(*dok, 2), 1, ohneDatei));
  {
    QFile ini(QString::fromStdString(pfad("drgbskal.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[laser]\nX = 100.0\nY = 100.0\n");
  }
  printing::Justierung ausDatei = printing::ladeJustierung(pfad("drgb.lib"), "laser");
  EXPECT_EQ(ausDatei.massstabX, 1.0);
  ausDatei.seitenabstand = ohneDatei.seitenabstand;
  ausDatei.hoehenabstand = ohneDatei.hoehenabstand;
  const QByteArray nachher = bbox(drucke(format, zeilenAus(*dok, 2), 1, ausDatei));
  ASSERT_TRUE(vorher.contains("Zwei"));
  EXPECT_EQ(nachher, vorher);
}

// A picture scales with its box: it fills the scaled field as it filled the unscaled one.
TEST_F(Seitendruck, MassstabStrecktBilderMitIhremFeld) {
  const std::string format = pfad("MB.mdb");
  const schildtyp::Schildtyp f = massstabFormat(false);
  legeFormatAn(format, f);
  QImage schwarz(40, 10, QImage::Format_RGB32);
  schwarz.fill(Qt::black);
  ASSERT_TRUE(schwarz.save(QString::fromStdString(pfad("logo.bmp"))));
  auto dok = leeresDokument(format);
  editor::FeldEintrag& feld = dok->Aufkleber[1].Felder[0];
  feld.Typ = editor::FeldTyp::Bild;
  feld.Text = pfad("logo.bmp");
  feld.Ausrichtung = 0;
  ASSERT_TRUE(ladeBild(feld));
  beschrifte(*dok, 0, 0, "Text");
  printing::Justierung j;
  j.massstabX = 0.95;
  j.massstabY = 1.05;
  const Graubild bild = rendere(drucke(format, zeilenAus(*dok, 2), 1, j), 0, 300);
  ASSERT_GT(bild.breite, 0);
  const schildtyp::Aufkleberlage& a = f.aufkleber[1];
  const schildtyp::Feld& box = f.felder[0];
  const QRect r = editor::bildRechteck(100, (a.x * 0.95 + box.x * 0.95).wert(), (a.y * 1.05 + box.y * 1.05).wert(),
                                       (box.w * 0.95).wert(), (box.h * 1.05).wert(), 40, 10, 0);
  const double links = r.left() / 100.0, oben = r.top() / 100.0, rechts = r.right() / 100.0, unten = r.bottom() / 100.0;
  for (double x : {links + 0.3, (links + rechts) / 2, rechts - 0.3})
    for (double y : {oben + 0.3, unten - 0.3}) EXPECT_LT(bild.bei(x, y), 64) << x << " " << y;
  EXPECT_EQ(bild.bei(rechts + 0.5, (oben + unten) / 2), 255) << "no wider than the scaled box gives";
  EXPECT_EQ(bild.bei(links - 0.5, (oben + unten) / 2), 255);
}

// Long single words in the narrow fields of the installed Zweckform spine label, set in the
// default font: the screen at three window sizes, the print dialog's printer and printers of
// 600 and 300 dpi all break them into the same lines (read back from real PDF files), no word
// reaches beyond its field, and on paper no ink lies outside the fields and the head band.
TEST_F(Seitendruck, LangeWoerterBrechenAufBildschirmUndPapierGleichUndBleibenImFeld) {
  const std::string format = pfad("Z38190.mdb");
  std::filesystem::copy_file(std::string(VARNELO_TEST_DATEN) + "/Zweckform/Z38190.mdb", format);
  auto dok = leeresDokument(format);
  ASSERT_EQ(dok->Aufkleber[0].FormatName, "Zweckform Rückenschild schmal kurz 38 x 190 mm");
  struct Text {
    int aufkleber, feld;
    const char* text;
    int ausrichtung;
    long hoehe;
  };
  const Text texte[] = {
      {0, 0, "Versicherungen", 0, -16},              // the reported case: field 1, 34 x 12 mm
      {1, 0, "Versicherungen", 2, -16},              // right-aligned
      {1, 2, "Donaudampfschifffahrt", 1, -16},       // centred, 34 x 16 mm
      {2, 0, "Rechtsschutzversicherungen", 0, -12},  // three lines in a smaller font
      {2, 1, "Grundstücksverkehrsgenehmigungszuständigkeitsübertragungsverordnung", 0, -16},  // turned
      {3, 1, "WWWWWWWWWWWWWWW", 2, -30},                        // wide letters, a large font, turned
      {4, 2, "Aufbewahrungsfristen Steuerunterlagen", 1, -12},  // words and blanks
  };
  for (const Text& t : texte) {
    editor::FeldEintrag& f = dok->Aufkleber[t.aufkleber].Felder[t.feld];
    f.Text = t.text;
    f.Ausrichtung = t.ausrichtung;
    f.Schrift.name = "Arial";
    f.Schrift.hoehe = t.hoehe;
  }
  const printing::Druckbogen bogen = printing::leseDruckbogen(format);

  // Each field's lines as poppler reads them: words grouped by where their line begins across
  // the run (the top of a horizontal line, the left of a turned one). Every word is checked
  // against its field box (mm on the page) along the run.
  using Zeilen = std::map<std::pair<int, int>, std::vector<QString>>;
  auto leseZeilen = [&](const PdfInhalt& pdf, auto box, const std::string& ziel) {
    Zeilen zeilen;
    for (const Text& t : texte) {
      const QRectF b = box(t.aufkleber, t.feld);
      const bool senkrecht = dok->Aufkleber[t.aufkleber].Felder[t.feld].Senkrecht == 1;
      std::map<long, std::vector<const PdfWort*>> nachLage;
      for (const PdfWort& w : pdf.woerter) {
        const QPointF mitte((w.links + w.rechts) / 2, (w.oben + w.unten) / 2);
        if (!b.contains(mitte)) continue;
        SCOPED_TRACE(ziel + ": " + w.text.toStdString());
        if (senkrecht) {
          EXPECT_GE(w.oben, b.top() - 0.05);
          EXPECT_LE(w.unten, b.bottom() + 0.05);
        } else {
          EXPECT_GE(w.links, b.left() - 0.05);
          EXPECT_LE(w.rechts, b.right() + 0.05) << "the word reaches beyond the field's right edge";
        }
        EXPECT_TRUE(b.contains(QPointF(senkrecht ? mitte.x() : w.links, senkrecht ? w.oben : mitte.y())))
            << "the line begins inside its field";
        nachLage[std::lround((senkrecht ? w.links : w.oben) * 4)].push_back(&w);
      }
      std::vector<QString>& liste = zeilen[{t.aufkleber, t.feld}];
      for (auto& [lage, woerter] : nachLage) {
        std::sort(woerter.begin(), woerter.end(), [&](const PdfWort* a, const PdfWort* c) {
          return senkrecht ? a->unten > c->unten : a->links < c->links;
        });
        QStringList teile;
        for (const PdfWort* w : woerter) teile << w->text;
        liste.push_back(teile.join(u' '));
      }
    }
    return zeilen;
  };

  std::map<std::string, Zeilen> ergebnisse;
  // The screen: the view's drawing of the document at its scale, into a PDF page.
  for (double s : {2.0, 2.7, 5.4}) {
    const std::string pdf = pfad("bildschirm.pdf");
    {
      QPdfWriter schreiber(QString::fromStdString(pdf));
      schreiber.setResolution(1200);
      schreiber.setPageSize(QPageSize(QPageSize::A4));
      schreiber.setPageMargins(QMarginsF(0, 0, 0, 0));
      QPainter maler(&schreiber);
      maler.scale(schreiber.logicalDpiX() / 25.4 / s, schreiber.logicalDpiX() / 25.4 / s);
      editor::zeichneBogen(maler, *dok, s, 0, 0, -1, -1);
    }
    const std::string ziel = "Bildschirm " + std::to_string(s);
    ergebnisse[ziel] = leseZeilen(
        lesePdf(pdf),
        [&](int i, int j) {
          const editor::AufkleberEintrag& a = dok->Aufkleber[i];
          const editor::FeldEintrag& f = a.Felder[j];
          return QRectF(a.X + f.X, a.Y + f.Y, f.W, f.H);
        },
        ziel);
  }
  // Paper: the print dialog's printer, and printers of coarser resolutions.
  auto papierbox = [&](int i, int j) {
    const schildtyp::Aufkleberlage& a = bogen.typ.aufkleber[i];
    const schildtyp::Feld& f = bogen.typ.felder[j];
    return QRectF((a.x + f.x).wert(), (a.y + f.y).wert(), f.w.wert(), f.h.wert());
  };
  const std::string papier = drucke(format, zeilenAus(*dok, 5), 1, {});
  ergebnisse["Papier 1200 dpi"] = leseZeilen(lesePdf(papier), papierbox, "Papier 1200 dpi");
  for (int dpi : {600, 300}) {
    const std::string pdf = pfad("drucker.pdf");
    {
      QPdfWriter schreiber(QString::fromStdString(pdf));
      schreiber.setResolution(dpi);
      schreiber.setPageMargins(QMarginsF(0, 0, 0, 0));
      ASSERT_TRUE(druckeGruppe(schreiber, bildeGruppen(zeilenAus(*dok, 5))[0], bogen, 1, {}));
    }
    const std::string ziel = "Papier " + std::to_string(dpi) + " dpi";
    ergebnisse[ziel] = leseZeilen(lesePdf(pdf), papierbox, ziel);
  }

  const Zeilen& vorbild = ergebnisse["Papier 1200 dpi"];
  EXPECT_EQ(vorbild.at({0, 0}), (std::vector<QString>{QStringLiteral("Versicherung"), QStringLiteral("en")}))
      << "as the screen has always shown it";
  for (const Text& t : texte) {
    SCOPED_TRACE(t.text);
    const std::vector<QString>& zeilen = vorbild.at({t.aufkleber, t.feld});
    ASSERT_GE(zeilen.size(), 2u) << "a word wider than its field breaks";
    QString alles;
    for (const QString& z : zeilen) alles += z;
    EXPECT_EQ(alles.remove(u' '), QString::fromUtf8(t.text).remove(u' ')) << "every letter is drawn once";
  }
  for (const auto& [ziel, zeilen] : ergebnisse) {
    SCOPED_TRACE(ziel);
    for (const Text& t : texte)
      EXPECT_EQ(zeilen.at({t.aufkleber, t.feld}), vorbild.at({t.aufkleber, t.feld})) << t.text;
  }

  // What is drawn on paper stays in the fields; the head band is the label's logo.
  const Graubild bild = rendere(papier, 0, 300);
  ASSERT_GT(bild.breite, 0);
  std::vector<QRectF> erlaubt;
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 4; ++j) erlaubt.push_back(papierbox(i, j));
    const schildtyp::Aufkleberlage& a = bogen.typ.aufkleber[i];
    const schildtyp::Logo& l = bogen.typ.logos[0];
    erlaubt.push_back(QRectF((a.x + l.x).wert(), (a.y + l.y).wert(), l.w.wert(), l.h.wert()));
  }
  int draussen = 0;
  const double schritt = 25.4 / bild.dpi;
  for (double y = schritt / 2; y < 297; y += schritt)
    for (double x = schritt / 2; x < 210; x += schritt) {
      if (bild.bei(x, y) >= 160) continue;
      const QPointF p(x, y);
      if (std::none_of(erlaubt.begin(), erlaubt.end(),
                       [&](const QRectF& r) { return r.adjusted(-0.1, -0.1, 0.1, 0.1).contains(p); }))
        ++draussen;
    }
  EXPECT_EQ(draussen, 0) << "ink outside the fields";
}

}  // namespace
}  // namespace varnelo::test
