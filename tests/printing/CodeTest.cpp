// Fields shown as codes, printed into real PDF files: rendered with pdftoppm and read back
// with zbarimg, the decoded text is the field's; the code lies in the field's box; it is drawn
// as vectors; a code that cannot show its text leaves its field blank and is named.
#include <gtest/gtest.h>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <filesystem>

#include "Druckdaten.h"
#include "editor/model/Codevorrat.h"
#include "editor/model/Strichcode.h"
#include "platform/drucker/Drucker.h"
#include "printing/model/Codehinweise.h"
#include "printing/model/Druckausgabe.h"
#include "schildtyp/model/Bogenbeschreibung.h"

namespace varnelo::test {

using platform::operator""_mm;
namespace {

// Dark pixels of the page outside the rectangle (mm).
int dunkelAusserhalb(const Graubild& g, const QRectF& box) {
  const double jeMm = g.dpi / 25.4;
  int dunkel = 0;
  for (int y = 0; y < g.hoehe; ++y)
    for (int x = 0; x < g.breite; ++x) {
      if (g.punkte[static_cast<std::size_t>(y) * g.breite + x] >= 128) continue;
      if (!box.contains((x + 0.5) / jeMm, (y + 0.5) / jeMm)) ++dunkel;
    }
  return dunkel;
}

int dunkelInnerhalb(const Graubild& g, const QRectF& box) {
  const double jeMm = g.dpi / 25.4;
  int dunkel = 0;
  for (int y = static_cast<int>(box.top() * jeMm); y < static_cast<int>(box.bottom() * jeMm) && y < g.hoehe; ++y)
    for (int x = static_cast<int>(box.left() * jeMm); x < static_cast<int>(box.right() * jeMm) && x < g.breite; ++x)
      if (g.punkte[static_cast<std::size_t>(y) * g.breite + x] < 128) ++dunkel;
  return dunkel;
}

class Codedruck : public Datenordner {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    format_ = gitterFormat("Codes", 1, 1);
    // One field tall enough for a readable square code, one turned field beside it.
    format_.felder = {{2.6_mm, 3.4_mm, 40.2_mm, 28.3_mm, 0}, {45.1_mm, 3.4_mm, 12.4_mm, 28.3_mm, 1}};
    datei_ = pfad("C.mdb");
    legeFormatAn(datei_, format_);
  }

  // The field's box on the page in mm.
  QRectF feldbox(int j) const {
    const auto& a = format_.aufkleber[0];
    const auto& f = format_.felder[static_cast<std::size_t>(j)];
    return QRectF((a.x + f.x).wert(), (a.y + f.y).wert(), f.w.wert(), f.h.wert());
  }

  // An empty document of twelve labels of one tall field, the register series at hand.
  std::unique_ptr<editor::CKelvoDoc> registerbogen() {
    std::filesystem::copy_file(std::string(VARNELO_TEST_DATEN) + "/register.mdb", pfad("register.mdb"));
    format_ = gitterFormat("Register", 3, 4);
    format_.felder = {{2.6_mm, 3.4_mm, 40.2_mm, 28.3_mm, 0}};
    std::filesystem::remove(datei_);
    legeFormatAn(datei_, format_);
    return leeresDokument(datei_);
  }

  std::string drucke(const editor::CKelvoDoc& dok, const std::string& name,
                     const printing::Justierung& justierung = {}) {
    const std::string pdf = pfad(name);
    QPrinter drucker(QPrinter::HighResolution);
    richteDruckerEin(drucker, *platform::findeDrucker(platform::pdfDruckerName), QString::fromStdString(pdf));
    EXPECT_TRUE(
        druckeGruppe(drucker, bildeGruppen(zeilenAus(dok, 1))[0], printing::leseDruckbogen(datei_), 1, justierung));
    return pdf;
  }

  schildtyp::Schildtyp format_;
  std::string datei_;
};

struct Fall {
  const char* code;
  const char* text;
  const char* zbarArt;
  int feld;
};

TEST_F(Codedruck, JedeArtWirdGelesenWieDerFeldtextUndLiegtImFeld) {
  const Fall faelle[] = {
      {"QR:M", "https://akten.example/ordner/2026-117", "QR-Code", 0},
      {"QR", "Ordner 17 Müller", "QR-Code", 0},
      {"QR:H", "A-17", "QR-Code", 1},
      {"DataMatrix", "Akte 2026/117", "DataMatrix", 0},
      {"Code128", "AZ-2026-117", "CODE-128", 0},
      {"Code128", "K-17", "CODE-128", 1},
      {"EAN13", "400638133393", "EAN-13", 0},
      {"EAN13", "4006381333931", "EAN-13", 0},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::string(fall.code) + " " + fall.text);
    auto dok = leeresDokument(datei_);
    beschrifte(*dok, 0, fall.feld, fall.text);
    dok->Aufkleber[0].Felder[fall.feld].Code = fall.code;
    const std::string pdf = drucke(*dok, "code.pdf");
    const Graubild bild = rendere(pdf, 0, 600);
    ASSERT_GT(bild.breite, 0);
    // The field's box alone holds the whole readable code.
    const QRectF box = feldbox(fall.feld);
    const auto gelesen = leseCodes(ausschnitt(bild, box.left(), box.top(), box.width(), box.height()), pfad("feld.png"),
                                   QString::fromLatin1(fall.zbarArt) == QStringLiteral("DataMatrix"));
    ASSERT_EQ(gelesen.size(), 1u);
    EXPECT_EQ(gelesen[0].art, QString::fromLatin1(fall.zbarArt));
    const QString erwartet = QString::fromUtf8(fall.text);
    // A twelve-digit EAN-13 is read with the check digit the code adds.
    if (QString::fromLatin1(fall.code) == QStringLiteral("EAN13") && erwartet.size() == 12)
      EXPECT_EQ(gelesen[0].text, erwartet + QStringLiteral("1"));
    else EXPECT_EQ(gelesen[0].text, erwartet);
    EXPECT_EQ(dunkelAusserhalb(bild, box.adjusted(1, 1, -1, -1)), 0) << "the code stays in the inner box";
    EXPECT_GT(dunkelInnerhalb(bild, box), 0);
  }
}

// An EAN-13 carries its thirteen digits under the bars, as libzint lays them out: the first
// in front of the bars, then two groups of six, all inside the field below the bars.
TEST_F(Codedruck, Ean13ZeigtSeineZiffernUnterDenBalken) {
  auto dok = leeresDokument(datei_);
  beschrifte(*dok, 0, 0, "4006381333931");
  dok->Aufkleber[0].Felder[0].Code = "EAN13";
  const PdfInhalt pdf = lesePdf(drucke(*dok, "ean.pdf"));
  const QRectF box = feldbox(0).adjusted(1, 1, -1, -1);
  const PdfWort* erste = pdf.wort(QStringLiteral("4"));
  const PdfWort* links = pdf.wort(QStringLiteral("006381"));
  const PdfWort* rechts = pdf.wort(QStringLiteral("333931"));
  ASSERT_NE(erste, nullptr);
  ASSERT_NE(links, nullptr);
  ASSERT_NE(rechts, nullptr);
  for (const PdfWort* w : {erste, links, rechts}) {
    SCOPED_TRACE(w->text.toStdString());
    EXPECT_TRUE(box.adjusted(-0.05, -0.05, 0.05, 0.05)
                    .contains(QRectF(w->links, w->oben, w->rechts - w->links, w->unten - w->oben)));
    EXPECT_GT(w->oben, box.center().y()) << "under the bars";
  }
  EXPECT_LT(erste->rechts, links->links);
  EXPECT_LT(links->rechts, rechts->links);
}

// A printer's scale correction scales a code with its box about the sheet's origin: it stays
// readable and inside the scaled box.
TEST_F(Codedruck, MitMassstabskorrekturBleibtDerCodeLesbarInSeinerBox) {
  struct Massstabsfall {
    const char* code;
    const char* text;
    const char* zbarArt;
    double x, y;
  };
  const Massstabsfall faelle[] = {
      {"QR:M", "https://akten.example/ordner/2026-117", "QR-Code", 0.92, 1.08},
      {"QR:M", "https://akten.example/ordner/2026-117", "QR-Code", 1.08, 0.92},
      {"Code128", "AZ-2026-117", "CODE-128", 0.92, 1.08},
      {"EAN13", "4006381333931", "EAN-13", 1.08, 0.92},
  };
  for (const Massstabsfall& fall : faelle) {
    SCOPED_TRACE(std::string(fall.code) + " " + std::to_string(fall.x) + " x " + std::to_string(fall.y));
    auto dok = leeresDokument(datei_);
    beschrifte(*dok, 0, 0, fall.text);
    dok->Aufkleber[0].Felder[0].Code = fall.code;
    printing::Justierung justierung;
    justierung.massstabX = fall.x;
    justierung.massstabY = fall.y;
    const Graubild bild = rendere(drucke(*dok, "skaliert.pdf", justierung), 0, 600);
    ASSERT_GT(bild.breite, 0);
    const QRectF b = feldbox(0);
    const QRectF box(b.left() * fall.x, b.top() * fall.y, b.width() * fall.x, b.height() * fall.y);
    const auto gelesen =
        leseCodes(ausschnitt(bild, box.left(), box.top(), box.width(), box.height()), pfad("feld.png"), false);
    ASSERT_EQ(gelesen.size(), 1u);
    EXPECT_EQ(gelesen[0].art, QString::fromLatin1(fall.zbarArt));
    EXPECT_EQ(gelesen[0].text, QString::fromUtf8(fall.text));
    EXPECT_EQ(dunkelAusserhalb(bild, box.adjusted(1, 1, -1, -1)), 0) << "the code stays in the scaled box";
  }
}

// Every register copy of a series label carries its own register's text in its code.
TEST_F(Codedruck, RegisterkopienTragenIhrenRegistertextImCode) {
  auto dok = registerbogen();
  editor::FeldEintrag& feld = dok->Aufkleber[0].Felder[0];
  feld.Typ = editor::FeldTyp::Registerserie;
  feld.Serie = "Registerserien,12-teilig";
  feld.Text = "Aa - Bn";
  feld.Code = "QR:M";
  const std::vector<printing::PrintRow> zeilen = zeilenAus(*dok, 1);
  ASSERT_EQ(zeilen[0].registerAnzahl, 12);
  const Graubild bild = rendere(drucke(*dok, "register.pdf"), 0, 300);
  ASSERT_GT(bild.breite, 0);
  QStringList gelesen;
  for (int k = 0; k < 12; ++k) {
    const auto& a = format_.aufkleber[static_cast<std::size_t>(k)];
    const auto& f = format_.felder[0];
    const auto codes = leseCodes(ausschnitt(bild, (a.x + f.x).wert(), (a.y + f.y).wert(), f.w.wert(), f.h.wert()),
                                 pfad("register.png"));
    gelesen << (codes.size() == 1 ? codes[0].text : QStringLiteral("?"));
  }
  EXPECT_EQ(gelesen.first(), QStringLiteral("Aa - Bn"));
  EXPECT_EQ(gelesen.last(), QStringLiteral("Waa - Zz"));
  EXPECT_EQ(QSet<QString>(gelesen.begin(), gelesen.end()).size(), 12) << gelesen.join(QLatin1Char('|')).toStdString();
}

// The window's print: its check, the print and a repaint of the preview take one encoding of
// each code between them, over two pages, register copies, a text twice and a code too
// large for its field.
TEST_F(Codedruck, DruckUndVorschauKodierenJedenCodeEinmal) {
  auto dok = registerbogen();
  const std::string texte[] = {"Akte 1", "Akte 2", "Akte 3", "Akte 4", "Akte 1", std::string(1500, 'x')};
  for (int i = 0; i < 6; ++i) {
    beschrifte(*dok, i, 0, texte[i]);
    dok->Aufkleber[i].Felder[0].Code = "QR:M";
  }
  editor::FeldEintrag& serie = dok->Aufkleber[6].Felder[0];
  serie.Typ = editor::FeldTyp::Registerserie;
  serie.Serie = "Registerserien,12-teilig";
  serie.Text = "Aa - Bn";
  serie.Code = "QR:M";
  const printing::PrintGroup gruppe = bildeGruppen(zeilenAus(*dok, 7))[0];
  ASSERT_EQ(gruppe.aufkleberSumme, 18);
  const printing::Druckbogen bogen = printing::leseDruckbogen(datei_);
  const int einzeln = 4 + 1 + 12;  // distinct texts, the one too large, the series' copies

  editor::Codevorrat codes;
  const std::uint64_t vorher = editor::kodierungen();
  EXPECT_EQ(printing::codeHinweise(gruppe, 1, bogen.aufkleberJeBogen(), &codes).size(), 1u);
  EXPECT_EQ(editor::kodierungen() - vorher, static_cast<std::uint64_t>(einzeln)) << "the check";
  for (const char* name : {"druck.pdf", "vorschau.pdf"}) {
    QPrinter drucker(QPrinter::HighResolution);
    richteDruckerEin(drucker, *platform::findeDrucker(platform::pdfDruckerName), QString::fromStdString(pfad(name)));
    ASSERT_TRUE(druckeGruppe(drucker, gruppe, bogen, 1, {}, &codes));
    EXPECT_EQ(editor::kodierungen() - vorher, static_cast<std::uint64_t>(einzeln)) << name;
  }
  // What was drawn from the kept encodings reads back: the duplicate text and the last copy.
  const Graubild erste = rendere(pfad("druck.pdf"), 0, 300), zweite = rendere(pfad("druck.pdf"), 1, 300);
  const auto lese = [&](const Graubild& bild, int k) {
    const auto& a = format_.aufkleber[static_cast<std::size_t>(k)];
    const auto& f = format_.felder[0];
    const auto gelesen =
        leseCodes(ausschnitt(bild, (a.x + f.x).wert(), (a.y + f.y).wert(), f.w.wert(), f.h.wert()), pfad("k.png"));
    return gelesen.size() == 1 ? gelesen[0].text : QStringLiteral("?");
  };
  EXPECT_EQ(lese(erste, 4), QStringLiteral("Akte 1"));
  EXPECT_EQ(lese(zweite, 5), QStringLiteral("Waa - Zz"));
}

TEST_F(Codedruck, CodeIstVektorgrafikOhneBildInDerPdf) {
  auto dok = leeresDokument(datei_);
  beschrifte(*dok, 0, 0, "Vektor");
  dok->Aufkleber[0].Felder[0].Code = "QR:Q";
  const std::string pdf = drucke(*dok, "vektor.pdf");
  QProcess p;
  p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QString::fromStdString(pdf)});
  p.waitForFinished(-1);
  const QStringList zeilen = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_GE(zeilen.size(), 2) << "pdfimages prints its two heading lines";
  EXPECT_EQ(zeilen.size(), 2) << "no picture in the PDF: " << zeilen.join(QLatin1Char('\n')).toStdString();
  // Sharp at any resolution: read at a coarse and at a fine rendering.
  const QRectF box = feldbox(0);
  for (int dpi : {300, 1200}) {
    const auto gelesen = leseCodes(ausschnitt(rendere(pdf, 0, dpi), box.left(), box.top(), box.width(), box.height()),
                                   pfad("seite.png"));
    ASSERT_EQ(gelesen.size(), 1u) << dpi;
    EXPECT_EQ(gelesen[0].text, QStringLiteral("Vektor"));
  }
}

TEST_F(Codedruck, UngueltigerCodeLaesstSeinFeldLeerUndWirdGenannt) {
  struct Ungueltig {
    const char* code;
    const char* text;
    int meldung;
  };
  static const std::string zuViel(1500, 'x');
  const Ungueltig faelle[] = {
      {"EAN13", "40063813339X", 4301},
      {"EAN13", "4006381333932", 4302},
      {"QR", zuViel.c_str(), 4304},
      {"Aztec", "A", 4306},
  };
  for (const Ungueltig& fall : faelle) {
    SCOPED_TRACE(fall.code);
    auto dok = leeresDokument(datei_);
    beschrifte(*dok, 0, 0, fall.text);
    beschrifte(*dok, 0, 1, "Rest");
    dok->Aufkleber[0].Felder[0].Code = fall.code;
    const Graubild bild = rendere(drucke(*dok, "leer.pdf"), 0, 150);
    EXPECT_EQ(dunkelInnerhalb(bild, feldbox(0)), 0) << "nothing printed in the field";
    EXPECT_GT(dunkelInnerhalb(bild, feldbox(1)), 0) << "the other field prints";
    const std::vector<QString> hinweise = printing::codeHinweise(printing::bildeGruppen(zeilenAus(*dok, 1))[0], 1, 2);
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_TRUE(hinweise[0].startsWith(QStringLiteral("Bogen 1, Schild 1 >"))) << hinweise[0].toStdString();
    EXPECT_TRUE(hinweise[0].contains(QStringLiteral("Feld 1:")));
    EXPECT_TRUE(hinweise[0].contains(editor::codefehlerText(editor::pruefeFeldcode(dok->Aufkleber[0].Felder[0]))));
    EXPECT_EQ(editor::pruefeFeldcode(dok->Aufkleber[0].Felder[0]).meldung, fall.meldung);
  }
}

}  // namespace
}  // namespace varnelo::test
