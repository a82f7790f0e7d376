// The batch print as a whole process: the real program with --print-pdf on a data directory
// with stored labels, its PDF compared with the print dialog's page painting, and the calls
// that must fail with a message and leave no file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QPrinter>
#include <QProcess>
#include <fstream>

#include <QImage>
#include <QStringDecoder>
#include <algorithm>
#include <filesystem>
#include <limits>

#include "Druckdaten.h"
#include "editor/model/Strichcode.h"
#include "platform/drucker/Drucker.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "platform/texte/Zeichentabelle.h"
#include "printing/model/Druckausgabe.h"
#include "printing/model/Justierungsspeicher.h"
#include "printing/model/Massstabsspeicher.h"
#include "printing/model/Stapeldruck.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "storage/Datenbank.h"
#include "storage/Passwort.h"
#include "tests/support/Testdateien.h"

namespace varnelo::test {
namespace {

class Stapeldruck : public Datenordner {
 protected:
  void SetUp() override {
    Datenordner::SetUp();
    legeMarkenAn(pfad("Marken.mdb"), {{"Probe", "Probe\\", "Schilder zur Probe"}});
    std::filesystem::create_directories(pfad("Probe"));
    legeKatalogAn(pfad("Probe/Database.mdb"), {{"T3.mdb", "Probe Dreier"}});
    format_ = gitterFormat("Probe Dreier", 3, 1);
    legeFormatAn(pfad("Probe/T3.mdb"), format_);
    legeArchivAn(pfad("Probe/D_T3.mdb"), 3);
    // Seven stored labels, three documents of three as the program stores them.
    for (int erste = 0; erste < 7; erste += 3) {
      auto dok = leeresDokument(pfad("Probe/T3.mdb"));
      for (int k = 0; k < 3 && erste + k < 7; ++k) {
        beschrifte(*dok, k, 0, "Ordner" + std::to_string(erste + k + 1));
        beschrifte(*dok, k, 2, erste + k == 4 ? "Steuer" : "Akten");
      }
      dok->speichern(false, editor::anwendung());
      dokumente_.push_back(std::move(dok));
    }
  }

  struct Lauf {
    int code;
    QString fehler;
  };
  Lauf starte(const QStringList& argumente, const QString& ladeprotokoll = {}) {
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("VARNELO_COMPUTERNAME"), QStringLiteral("testpc"));
    // The dynamic loader names every library it loads on the standard error output.
    if (!ladeprotokoll.isEmpty()) umgebung.insert(QStringLiteral("LD_DEBUG"), ladeprotokoll);
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(VARNELO_PROGRAMM), argumente);
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
  }
  QStringList aufruf(const std::string& pdf, const std::string& typ = "Probe Dreier") {
    return {QStringLiteral("--print-pdf"), QString::fromStdString(pdf),
            QStringLiteral("--brand"),     QStringLiteral("Probe"),
            QStringLiteral("--type"),      QString::fromStdString(typ),
            QStringLiteral("--data"),      QString::fromStdString(verzeichnis_)};
  }

  schildtyp::Schildtyp format_;
  std::vector<std::unique_ptr<editor::CKelvoDoc>> dokumente_;
};

TEST_F(Stapeldruck, SiebenSchilderAufDreierbogenGebenDreiSeitenWieImDialog) {
  const std::string pdf = pfad("stapel.pdf");
  const Lauf lauf = starte(aufruf(pdf));
  ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
  const PdfInhalt stapel = lesePdf(pdf);
  ASSERT_EQ(stapel.seiten.size(), 3u);

  // The same labels through the print dialog's job.
  std::vector<printing::PrintRow> zeilen;
  for (const auto& dok : dokumente_)
    for (int k = 0; k < 3; ++k)
      if (dok->Aufkleber[k].hatInhalt())
        zeilen.push_back(printing::druckzeile(dok->Aufkleber[k], static_cast<int>(zeilen.size()) + 1));
  QPrinter drucker(QPrinter::HighResolution);
  richteDruckerEin(drucker, *platform::findeDrucker(platform::pdfDruckerName),
                   QString::fromStdString(pfad("dialog.pdf")));
  ASSERT_TRUE(druckeGruppe(drucker, bildeGruppen(zeilen)[0], printing::leseDruckbogen(pfad("Probe/T3.mdb")), 1, {}));
  const PdfInhalt dialog = lesePdf(pfad("dialog.pdf"));
  ASSERT_EQ(stapel.woerter.size(), dialog.woerter.size());
  for (std::size_t i = 0; i < dialog.woerter.size(); ++i) {
    const PdfWort& a = stapel.woerter[i];
    const PdfWort& b = dialog.woerter[i];
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.seite, b.seite);
    EXPECT_NEAR(a.links, b.links, 0.01) << a.text.toStdString();
    EXPECT_NEAR(a.unten, b.unten, 0.01) << a.text.toStdString();
  }
  const PdfWort* siebtes = stapel.wort(QStringLiteral("Ordner7"));
  ASSERT_NE(siebtes, nullptr);
  EXPECT_EQ(siebtes->seite, 2);
  EXPECT_NEAR(siebtes->links, format_.aufkleber[0].x.wert() + format_.felder[0].x.wert() + 1, 0.1);
}

TEST_F(Stapeldruck, StartUndSucheWaehlenPositionUndSchilder) {
  const std::string pdf = pfad("suche.pdf");
  QStringList argumente = aufruf(pdf);
  argumente << QStringLiteral("--start") << QStringLiteral("3") << QStringLiteral("--search")
            << QStringLiteral("steuer");
  const Lauf lauf = starte(argumente);
  ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
  const PdfInhalt inhalt = lesePdf(pdf);
  ASSERT_EQ(inhalt.seiten.size(), 1u);
  ASSERT_EQ(inhalt.woerter.size(), 2u) << "only the label with Steuer";
  const PdfWort* wort = inhalt.wort(QStringLiteral("Ordner5"));
  ASSERT_NE(wort, nullptr);
  EXPECT_NEAR(wort->links, format_.aufkleber[2].x.wert() + format_.felder[0].x.wert() + 1, 0.1);
}

TEST_F(Stapeldruck, FalscherAufrufMeldetUndSchreibtKeineDatei) {
  const std::string pdf = pfad("nie.pdf");
  struct Fall {
    QStringList argumente;
    QString meldung;
  };
  auto text = [](int n, const QString& s) { return platform::zeichenkette(n, s); };
  QStringList start = aufruf(pdf);
  start << QStringLiteral("--start") << QStringLiteral("4");
  QStringList ohneTyp = aufruf(pdf).mid(0, 4);
  QStringList fremdeMarke = aufruf(pdf);
  fremdeMarke[3] = QStringLiteral("Fremd");
  QStringList ohneDaten = aufruf(pdf);
  ohneDaten.last() = QString::fromStdString(pfad("fehlt"));
  for (const Fall& f :
       {Fall{aufruf(pdf, "Gibt es nicht"), text(4116, QStringLiteral("Gibt es nicht"))},
        Fall{start, text(4117, QStringLiteral("4"))}, Fall{ohneTyp, text(4113, QStringLiteral("--type"))},
        Fall{fremdeMarke, text(4115, QStringLiteral("Fremd"))},
        Fall{ohneDaten, text(4114, QString::fromStdString(pfad("fehlt")))},
        Fall{{QStringLiteral("--print-pdf"), QString::fromStdString(pdf), QStringLiteral("--farbe")},
             text(4111, QStringLiteral("--farbe"))}}) {
    const Lauf lauf = starte(f.argumente);
    EXPECT_NE(lauf.code, 0) << f.argumente.join(u' ').toStdString();
    EXPECT_TRUE(lauf.fehler.contains(f.meldung)) << lauf.fehler.toStdString();
    EXPECT_FALSE(std::filesystem::exists(pdf));
  }
  for (const auto& eintrag : std::filesystem::directory_iterator(verzeichnis_))
    EXPECT_EQ(eintrag.path().string().find("nie.pdf"), std::string::npos) << "no half-written file";
}

TEST_F(Stapeldruck, StartpositionAusserhalbDesBogensNachEinerRegel) {
  const std::string pdf = pfad("start.pdf");
  for (const char* angabe : {"0", "-1", "abc", "4", "", "+2", "2147483648", "4294967297", "18446744073709551617"}) {
    QStringList argumente = aufruf(pdf);
    argumente << QStringLiteral("--start") << QString::fromLatin1(angabe);
    const Lauf lauf = starte(argumente);
    EXPECT_EQ(lauf.code, 1) << angabe;
    EXPECT_TRUE(lauf.fehler.contains(platform::zeichenkette(4117, QString::fromLatin1(angabe))))
        << lauf.fehler.toStdString();
    EXPECT_FALSE(std::filesystem::exists(pdf)) << angabe;
  }
}

// Test files outside the data directory, and a look at a file that must stay as it was.
struct Dateistand {
  std::filesystem::file_type art;
  std::string inhalt;
  bool operator==(const Dateistand&) const = default;
};
Dateistand stand(const std::string& datei) {
  const auto art = std::filesystem::symlink_status(datei).type();
  return {art, art == std::filesystem::file_type::regular ? test::leseDatei(datei) : std::string()};
}

TEST_F(Stapeldruck, EingabenUndFremdeDateienWerdenNieUeberschrieben) {
  test::Testordner aussen;
  const std::string fremd = aussen.ordner("aussen");
  // The archive under another name outside the data directory, once hard and once soft.
  std::filesystem::create_hard_link(pfad("Probe/D_T3.mdb"), fremd + "archiv.pdf");
  std::filesystem::create_symlink(pfad("Probe/T3.mdb"), fremd + "format.pdf");
  test::schreibeDatei(pfad("notiz.txt"), "Bitte nicht löschen");
  ASSERT_EQ(::mkfifo((fremd + "fifo").c_str(), 0600), 0);
  std::filesystem::create_directories(fremd + "ordner.pdf");
  std::filesystem::create_symlink(fremd + "ordner.pdf", fremd + "zumordner.pdf");
  std::filesystem::create_symlink(fremd + "kreis.pdf", fremd + "kreis.pdf");
  struct Fall {
    std::string datei;
    int meldung;
  };
  for (const Fall& f :
       {Fall{pfad("Probe/D_T3.mdb"), 4121}, Fall{pfad("Probe/T3.mdb"), 4121}, Fall{pfad("Marken.mdb"), 4121},
        Fall{pfad("Probe/Database.mdb"), 4121}, Fall{fremd + "archiv.pdf", 4121}, Fall{fremd + "format.pdf", 4121},
        Fall{pfad("notiz.txt"), 4122}, Fall{VARNELO_PROGRAMM, 4121}, Fall{fremd + "fifo", 4123},
        Fall{fremd + "ordner.pdf", 4123}, Fall{fremd + "zumordner.pdf", 4123}, Fall{fremd + "kreis.pdf", 4123}}) {
    const Dateistand vorher = stand(f.datei);
    const Lauf lauf = starte(aufruf(f.datei));
    EXPECT_EQ(lauf.code, 1) << f.datei;
    EXPECT_TRUE(lauf.fehler.contains(platform::zeichenkette(f.meldung, QString::fromStdString(f.datei))))
        << lauf.fehler.toStdString();
    EXPECT_TRUE(stand(f.datei) == vorher) << f.datei;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fremd), std::filesystem::directory_iterator()), 6)
      << "no temporary file left behind";
  // The stored labels are all still there.
  const Lauf lauf = starte(aufruf(pfad("danach.pdf")));
  ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
  const PdfInhalt danach = lesePdf(pfad("danach.pdf"));
  EXPECT_NE(danach.wort(QStringLiteral("Ordner7")), nullptr);
}

// The front end hands the call to the batch print program; the window program beside them is
// as much a file of the run as the program that runs.
TEST_F(Stapeldruck, KeinProgrammDesOrdnersWirdUeberschrieben) {
  for (const std::string datei : {VARNELO_PROGRAMM, VARNELO_FENSTERPROGRAMM, VARNELO_STAPELPROGRAMM}) {
    const Dateistand vorher = stand(datei);
    const Lauf lauf = starte(aufruf(datei));
    EXPECT_EQ(lauf.code, 1) << datei;
    EXPECT_TRUE(lauf.fehler.contains(platform::zeichenkette(4121, QString::fromStdString(datei))))
        << lauf.fehler.toStdString();
    EXPECT_TRUE(stand(datei) == vorher) << datei;
  }
}

TEST_F(Stapeldruck, LinkWirdDurchgeschriebenUndRechteWieBeiJedemProgramm) {
  test::Testordner aussen;
  const std::string fremd = aussen.ordner("aussen");
  const mode_t alt = ::umask(027);
  // A new file: 0666 less the umask.
  const Lauf neu = starte(aufruf(fremd + "neu.pdf"));
  // An existing PDF keeps its mode; a link is written through and stays a link, also when its
  // target does not exist yet.
  test::schreibeDatei(fremd + "alt.pdf", "%PDF-1.4 alt");
  std::filesystem::permissions(fremd + "alt.pdf", std::filesystem::perms(0604));
  std::filesystem::create_symlink("alt.pdf", fremd + "link.pdf");
  const Lauf link = starte(aufruf(fremd + "link.pdf"));
  std::filesystem::create_symlink(fremd + "ziel.pdf", fremd + "offen.pdf");
  const Lauf offen = starte(aufruf(fremd + "offen.pdf"));
  ::umask(alt);
  ASSERT_EQ(neu.code, 0) << neu.fehler.toStdString();
  ASSERT_EQ(link.code, 0) << link.fehler.toStdString();
  ASSERT_EQ(offen.code, 0) << offen.fehler.toStdString();
  auto rechte = [](const std::string& d) { return static_cast<int>(std::filesystem::status(d).permissions()); };
  EXPECT_EQ(rechte(fremd + "neu.pdf"), 0640);
  EXPECT_EQ(rechte(fremd + "alt.pdf"), 0604);
  EXPECT_EQ(rechte(fremd + "ziel.pdf"), 0640);
  EXPECT_TRUE(std::filesystem::is_symlink(fremd + "link.pdf"));
  EXPECT_TRUE(std::filesystem::is_symlink(fremd + "offen.pdf"));
  for (const char* d : {"neu.pdf", "alt.pdf", "ziel.pdf"}) {
    const PdfInhalt inhalt = lesePdf(fremd + d);
    EXPECT_NE(inhalt.wort(QStringLiteral("Ordner7")), nullptr) << d;
  }
}

TEST_F(Stapeldruck, ZeileOhneTypUndSchriftspalteDrucktWasSieHat) {
  // An archive of an older layout: field 2 has its text column only.
  const std::string archiv = pfad("Probe/D_T3.mdb");
  std::filesystem::remove(archiv);
  storage::Datenbank::erstellen(archiv, storage::datenbankPasswort());
  {
    storage::Datenbank db(archiv, storage::Oeffnungsmodus::Exklusiv);
    db.tabelleErstellen("Inhalt_Feld", {{"Text_1"},
                                        {"Type_1"},
                                        {"Font_1"},
                                        {"Text_2"},
                                        {"Text_3"},
                                        {"Type_3"},
                                        {"Font_3"},
                                        {"Aufkleber_Gruppe"},
                                        {"Aufkleber_Vorlage"}});
    storage::Ergebnismenge m = db.abfrage("Inhalt_Feld");
    m.anhaengen();
    m.letzteZeile();
    m.schreiben("Text_1", "Eins");
    m.schreiben("Type_1", "0;0;0;;0; ");
    m.schreiben("Text_2", "Zwei");
    m.schreiben("Text_3", "Drei");
    m.schreiben("Type_3", "0;0;0;;0; ");
  }
  const std::string pdf = pfad("alt.pdf");
  const Lauf lauf = starte(aufruf(pdf));
  ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
  const PdfInhalt inhalt = lesePdf(pdf);
  for (const char* wort : {"Eins", "Zwei", "Drei"}) EXPECT_NE(inhalt.wort(QString::fromLatin1(wort)), nullptr) << wort;

  // Rows without any text column are named as what they are, not as "none stored".
  std::filesystem::remove(archiv);
  storage::Datenbank::erstellen(archiv, storage::datenbankPasswort());
  {
    storage::Datenbank db(archiv, storage::Oeffnungsmodus::Exklusiv);
    db.tabelleErstellen("Inhalt_Feld", {{"Type_1"}, {"Aufkleber_Gruppe"}});
    storage::Ergebnismenge m = db.abfrage("Inhalt_Feld");
    m.anhaengen();
    m.letzteZeile();
    m.schreiben("Type_1", "0;0;0;;0; ");
  }
  const Lauf ohneText = starte(aufruf(pfad("ohne.pdf")));
  EXPECT_EQ(ohneText.code, 1);
  EXPECT_FALSE(ohneText.fehler.contains(platform::zeichenkette(4118))) << ohneText.fehler.toStdString();
  EXPECT_TRUE(ohneText.fehler.contains(QStringLiteral("Text_1"))) << ohneText.fehler.toStdString();
}

TEST_F(Stapeldruck, UnmoeglicheJustierungDrucktOhneAbstaende) {
  const std::string ohne = pfad("ohne.pdf");
  ASSERT_EQ(starte(aufruf(ohne)).code, 0);
  const std::string datei = printing::Justierungsspeicher::datei(verzeichnis_, "testpc/");
  std::filesystem::create_directories(std::filesystem::path(datei).parent_path());
  printing::Justierungsspeicher speicher;
  ASSERT_TRUE(
      speicher.speichere(datei, platform::pdfDruckerName,
                         {platform::Millimeter(std::numeric_limits<double>::quiet_NaN()), platform::Millimeter(1e9)}));
  const std::string vorher = test::leseDatei(datei);
  const std::string mit = pfad("mit.pdf");
  const Lauf lauf = starte(aufruf(mit));
  ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
  const PdfInhalt a = lesePdf(ohne), b = lesePdf(mit);
  ASSERT_EQ(b.woerter.size(), a.woerter.size()) << "every label printed";
  for (std::size_t i = 0; i < a.woerter.size(); ++i) {
    EXPECT_NEAR(b.woerter[i].links, a.woerter[i].links, 0.01);
    EXPECT_NEAR(b.woerter[i].oben, a.woerter[i].oben, 0.01);
  }
  EXPECT_EQ(test::leseDatei(datei), vorher);
}

// The batch print takes the PDF printer's scale from "drgbskal.ini" of the computer's folder:
// every text moves toward the sheet's corner by the scale, as the print dialog's job does.
TEST_F(Stapeldruck, MassstabDesPdfDruckersAusDerDatei) {
  const std::string ohne = pfad("ohne.pdf");
  ASSERT_EQ(starte(aufruf(ohne)).code, 0);
  const std::string lib = printing::Justierungsspeicher::datei(verzeichnis_, "testpc/");
  std::filesystem::create_directories(std::filesystem::path(lib).parent_path());
  ASSERT_TRUE(printing::Massstabsspeicher::schreibe(printing::Massstabsspeicher::datei(lib), platform::pdfDruckerName,
                                                    {99.5, 100.5}));
  const std::string mit = pfad("mit.pdf");
  const Lauf lauf = starte(aufruf(mit));
  ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
  const PdfInhalt a = lesePdf(ohne), b = lesePdf(mit);
  ASSERT_EQ(b.woerter.size(), a.woerter.size());
  ASSERT_FALSE(a.woerter.empty());
  for (std::size_t i = 0; i < a.woerter.size(); ++i) {
    SCOPED_TRACE(a.woerter[i].text.toStdString());
    EXPECT_NEAR(b.woerter[i].links, a.woerter[i].links * 0.995, 0.05);
    EXPECT_NEAR(b.woerter[i].unten, a.woerter[i].unten * 1.005, 0.05);
  }
  EXPECT_FALSE(std::filesystem::exists(lib)) << "drgb.lib is not written by reading a scale";
}

// The picture decoder (GraphicsMagick) and CUPS are loaded only when a run needs them: text
// labels into a PDF load neither, the first picture loads the decoder and is printed, and PDF
// output never loads CUPS.
TEST_F(Stapeldruck, BilddecoderErstMitDemErstenBildUndCupsNieFuerPdf) {
  auto dunkel = [](const Graubild& g) {
    return std::count_if(g.punkte.begin(), g.punkte.end(), [](unsigned char p) { return p < 64; });
  };
  const Lauf text = starte(aufruf(pfad("text.pdf")), QStringLiteral("files"));
  ASSERT_EQ(text.code, 0);
  for (const char* bibliothek : {"libvarnelo_bilddecoder", "libGraphicsMagick", "libcups", "libvarnelo_cups"})
    EXPECT_FALSE(text.fehler.contains(QLatin1String(bibliothek))) << bibliothek;

  QImage schwarz(400, 200, QImage::Format_RGB32);
  schwarz.fill(Qt::black);
  ASSERT_TRUE(schwarz.save(QString::fromStdString(pfad("schwarz.png"))));
  editor::FeldEintrag& feld = dokumente_[0]->Aufkleber[0].Felder[1];
  feld.Typ = editor::FeldTyp::Bild;
  feld.Text = pfad("schwarz.png");
  dokumente_[0]->speichern(false, editor::anwendung());
  const Lauf bild = starte(aufruf(pfad("bild.pdf")), QStringLiteral("files"));
  ASSERT_EQ(bild.code, 0);
  EXPECT_TRUE(bild.fehler.contains(QLatin1String("libvarnelo_bilddecoder")));
  EXPECT_FALSE(bild.fehler.contains(QLatin1String("libcups")));
  EXPECT_GT(dunkel(rendere(pfad("bild.pdf"), 0, 50)), dunkel(rendere(pfad("text.pdf"), 0, 50)) + 100)
      << "the picture is on the page";
}

// Codes of stored labels print in the batch as in the dialog; one that cannot show its text
// leaves its field blank, and the run names the label on the error output but succeeds.
TEST_F(Stapeldruck, CodesDruckenUndUngueltigeWerdenGenannt) {
  editor::CKelvoDoc& dok = *dokumente_[0];
  dok.Aufkleber[0].Felder[1].Text = "Akte-1";
  dok.Aufkleber[0].Felder[1].Code = "Code128";
  dok.Aufkleber[1].Felder[1].Text = "Ordner";
  dok.Aufkleber[1].Felder[1].Code = "EAN13";
  dok.speichern(false, editor::anwendung());
  const std::string pdf = pfad("codes.pdf");
  // The label is named by the sheet and the position it prints at, as the print dialog names
  // it: the second label, from position 3 of the three, lands on the second sheet's first.
  for (auto [start, ort] : {std::pair{"3", "Bogen 2, Schild 1"}, std::pair{"1", "Bogen 1, Schild 2"}}) {
    const Lauf lauf = starte(aufruf(pdf) << QStringLiteral("--start") << QString::fromLatin1(start));
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    EXPECT_TRUE(lauf.fehler.contains(QString::fromLatin1(ort) + QStringLiteral(" >Ordner2 Ordner Akten<, Feld 2: ") +
                                     platform::zeichenkette(4301)))
        << lauf.fehler.toStdString();
    EXPECT_EQ(lauf.fehler.count(QStringLiteral("Bogen ")), 1) << lauf.fehler.toStdString();
  }
  // The good code reads back from the first label's field.
  const Graubild bild = rendere(pdf, 0, 600);
  ASSERT_GT(bild.breite, 0);
  const auto& a = format_.aufkleber[0];
  const auto& f = format_.felder[1];
  const auto codes =
      leseCodes(ausschnitt(bild, (a.x + f.x).wert(), (a.y + f.y).wert(), f.w.wert(), f.h.wert()), pfad("feld.png"));
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_EQ(codes[0].art, QStringLiteral("CODE-128"));
  EXPECT_EQ(codes[0].text, QStringLiteral("Akte-1"));
}

// The batch print encodes each code once, for its check and its page together: over three
// sheets, with a text twice (once more) and a code that cannot show its text (encoded, named,
// left blank).
TEST_F(Stapeldruck, JederCodeWirdEinmalKodiert) {
  const char* const texte[] = {"Akte 1", "Akte 2", "Akte 1"};
  for (int k = 0; k < 3; ++k) {
    dokumente_[0]->Aufkleber[k].Felder[0].Text = texte[k];
    dokumente_[0]->Aufkleber[k].Felder[0].Code = "QR:M";
  }
  dokumente_[1]->Aufkleber[0].Felder[0].Text = "Ordner 4";
  dokumente_[1]->Aufkleber[0].Felder[0].Code = "Code128";
  dokumente_[2]->Aufkleber[0].Felder[0].Text = std::string(1500, 'x');
  dokumente_[2]->Aufkleber[0].Felder[0].Code = "QR";
  for (int d : {0, 1, 2}) dokumente_[d]->speichern(false, editor::anwendung());
  printing::Stapelauftrag auftrag;
  auftrag.pdfDatei = pfad("einmal.pdf");
  auftrag.marke = "Probe";
  auftrag.schildtyp = "Probe Dreier";
  const std::uint64_t vorher = editor::kodierungen();
  const printing::Stapelergebnis e = printing::druckeStapel(auftrag, verzeichnis_, {});
  ASSERT_TRUE(e.ok) << e.meldung.toStdString();
  EXPECT_EQ(e.seiten, 3);
  ASSERT_EQ(e.hinweise.size(), 1u);
  EXPECT_EQ(editor::kodierungen() - vorher, 4u) << "Akte 1, Akte 2, Ordner 4 and the one too large";
  const Graubild bild = rendere(auftrag.pdfDatei, 0, 600);
  ASSERT_GT(bild.breite, 0);
  const auto& f = format_.felder[0];
  for (int k : {1, 2}) {
    const auto& a = format_.aufkleber[static_cast<std::size_t>(k)];
    const auto codes =
        leseCodes(ausschnitt(bild, (a.x + f.x).wert(), (a.y + f.y).wert(), f.w.wert(), f.h.wert()), pfad("k.png"));
    ASSERT_EQ(codes.size(), 1u) << k;
    EXPECT_EQ(codes[0].text, QString::fromUtf8(texte[k]));
  }
}

// A stored field whose kind this program does not know prints as text, as a damaged
// attribute list does, instead of leaving its field blank without a word.
TEST_F(Stapeldruck, UnbekannteFeldartDrucktAlsText) {
  for (const char* typ : {"99;0;0;;0; ", "-1;0;0;;0; ", "5;0;0;;0; "}) {
    SCOPED_TRACE(typ);
    {
      storage::Datenbank db(pfad("Probe/D_T3.mdb"), storage::Oeffnungsmodus::GeteiltSchreiben);
      storage::Ergebnismenge m = db.abfrage("Inhalt_Feld");
      m.ersteZeile();
      m.schreiben({{"Type_2", typ}, {"Text_2", "Unbekannt"}});
    }
    const std::string pdf = pfad("unbekannt.pdf");
    const Lauf lauf = starte(aufruf(pdf));
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    EXPECT_TRUE(lauf.fehler.isEmpty()) << lauf.fehler.toStdString();
    const PdfInhalt inhalt = lesePdf(pdf);
    EXPECT_NE(inhalt.wort(QStringLiteral("Unbekannt")), nullptr);
    EXPECT_NE(inhalt.wort(QStringLiteral("Ordner1")), nullptr);
  }
}

// Nothing the batch print reads makes it wait: a FIFO in the place of a settings file is no
// settings file (the print goes on without it), and one in the place of the archive is named.
TEST_F(Stapeldruck, FifoStattDateiLaesstNichtWarten) {
  // A program folder of its own, so that its inst.ini can be a FIFO.
  const std::string programm = pfad("Programm/");
  std::filesystem::create_directories(programm);
  const std::filesystem::path gebaut = std::filesystem::path(VARNELO_PROGRAMM).parent_path();
  for (const char* datei : {"Varnelo_Server_Demo", "Varnelo_Server_Demo_Stapeldruck"})
    std::filesystem::copy_file(gebaut / datei, programm + datei);
  const std::string computer = pfad("testpc/");
  std::filesystem::create_directories(computer);
  struct Fall {
    const char* name;
    std::string fifo;
    int code;
    QString meldung;  // contained in the error output
  };
  const std::string archiv = pfad("Probe/D_T3.mdb");
  const std::vector<Fall> faelle = {
      {"inst.ini des Programmordners", programm + "inst.ini", 0, {}},
      {"drgbskal.ini", computer + "drgbskal.ini", 0, {}},
      {"drgb.lib", computer + "drgb.lib", 0, {}},
      {"Archiv", archiv, 1, QString::fromStdString("\"" + archiv + "\" ist keine Datei.")},
  };
  const std::string gesichert = test::leseDatei(archiv);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::filesystem::remove(f.fifo);
    ASSERT_EQ(mkfifo(f.fifo.c_str(), 0600), 0);
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("VARNELO_COMPUTERNAME"), QStringLiteral("testpc"));
    p.setProcessEnvironment(umgebung);
    p.start(QString::fromStdString(programm + "Varnelo_Server_Demo"), aufruf(pfad("fifo.pdf")));
    ASSERT_TRUE(p.waitForFinished(30000)) << "waits on the FIFO";
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), f.code) << fehler.toStdString();
    if (f.meldung.isEmpty()) EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    else EXPECT_TRUE(fehler.contains(f.meldung)) << fehler.toStdString() << f.meldung.toStdString();
    std::filesystem::remove(f.fifo);
    if (f.fifo == archiv) test::schreibeDatei(archiv, gesichert);
  }
}

// The error output holds this program's German messages alone, each readable: a label text
// of ten thousand characters is quoted short with its label number, bytes that are no UTF-8
// show as U+FFFD, and Qt's English note on a missing runtime folder is left out.
TEST_F(Stapeldruck, MeldungenSindKurzLesbarUndDeutsch) {
  editor::CKelvoDoc& dok = *dokumente_[0];
  dok.Aufkleber[1].Felder[0].Text = "Ablage \xff\xfe " + std::string(10000, 'x');
  dok.Aufkleber[1].Felder[1].Text = "Ordner";
  dok.Aufkleber[1].Felder[1].Code = "EAN13";
  dok.speichern(false, editor::anwendung());
  QProcess p;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("VARNELO_COMPUTERNAME"), QStringLiteral("testpc"));
  umgebung.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  p.setProcessEnvironment(umgebung);
  p.start(QStringLiteral(VARNELO_PROGRAMM), aufruf(pfad("kurz.pdf")));
  ASSERT_TRUE(p.waitForFinished(30000));
  ASSERT_EQ(p.exitCode(), 0);
  const QByteArray roh = p.readAllStandardError();
  QStringDecoder utf8(QStringConverter::Utf8);
  const QString fehler = utf8.decode(roh);
  EXPECT_FALSE(utf8.hasError()) << "only UTF-8 on the error output";
  const QStringList zeilen = fehler.trimmed().split(u'\n');
  ASSERT_EQ(zeilen.size(), 2) << fehler.toStdString();
  EXPECT_EQ(zeilen[0], platform::setzeEin(platform::zeichenkette(4312), {QString()}).trimmed());
  EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("Bogen 1, Schild 2 >Ablage \uFFFD\uFFFD xxx")))
      << zeilen[1].toStdString();
  EXPECT_LT(zeilen[1].size(), 200);
  EXPECT_TRUE(zeilen[1].endsWith(QStringLiteral("…<, Feld 2: ") + platform::zeichenkette(4301)))
      << zeilen[1].toStdString();
}

TEST_F(Stapeldruck, HilfeNenntDieOptionen) {
  QProcess p;
  p.start(QStringLiteral(VARNELO_PROGRAMM), {QStringLiteral("--help")});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0);
  const QString hilfe = QString::fromUtf8(p.readAllStandardOutput());
  for (const char* option :
       {"--print-pdf", "--brand", "--type", "--start", "--search", "--archiv-auf-server", "--archiv-in-dateien"})
    EXPECT_TRUE(hilfe.contains(QLatin1String(option))) << option;
}

// The programs as the package installs them: programs in lib/varnelo with the marker, data in
// share/varnelo, called through a link of another name.
TEST_F(Stapeldruck, AlsPaketWieEinBefehlszeilenprogramm) {
  namespace fs = std::filesystem;
  const Testordner ordner;
  const fs::path paket = ordner.wurzel;
  const fs::path programme = paket / "lib/varnelo", daten = paket / "share/varnelo/DATA";
  fs::create_directories(programme);
  fs::create_directories(daten.parent_path());
  for (const char* programm : {VARNELO_PROGRAMM, VARNELO_STAPELPROGRAMM})
    fs::copy_file(programm, programme / fs::path(programm).filename());
  std::ofstream(programme / "Paket.ini") << "[Paket]\nName=varnelo\nDaten=../../share/varnelo/\n";
  fs::copy(verzeichnis_, daten, fs::copy_options::recursive);
  fs::create_symlink(programme / "Varnelo_Server_Demo", paket / "varnelo");
  fs::create_directory_symlink(daten, paket / "verweis");
  const std::string liste = pfad("liste.csv");
  std::ofstream(liste) << "Ordner 99;Akten\n";
  const auto archiv = [&] { return fs::last_write_time(daten / "Probe/D_T3.mdb"); };
  const auto vorher = archiv();

  struct Ergebnis {
    int code;
    QString aus, fehler;
  };
  const auto rufe = [&](const QStringList& argumente, const QStringList& ohne = {}) {
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("VARNELO_COMPUTERNAME"), QStringLiteral("testpc"));
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(pfad("heim/config")));
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(pfad("heim/share")));
    for (const QString& name : ohne) umgebung.remove(name);
    p.setProcessEnvironment(umgebung);
    p.start(QString::fromStdString((paket / "varnelo").string()), argumente);
    EXPECT_TRUE(p.waitForFinished(30000));
    return Ergebnis{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                    QString::fromUtf8(p.readAllStandardError())};
  };

  // The installed data are never a data directory, however they are named.
  for (const std::string& installiert : {daten.string(), daten.string() + "/", (paket / "verweis").string(),
                                         (paket / "share/varnelo").string(), programme.string()}) {
    const Ergebnis e = rufe({"--import-liste", QString::fromStdString(liste), "--brand", "Probe", "--type",
                             "Probe Dreier", "--data", QString::fromStdString(installiert)});
    EXPECT_EQ(e.code, 1) << installiert;
    EXPECT_TRUE(e.fehler.contains("installierten Daten des Pakets")) << installiert << ": " << e.fehler.toStdString();
  }
  EXPECT_EQ(archiv(), vorher);

  // Help and version name the program as it was called.
  const Ergebnis hilfe = rufe({"--help"});
  EXPECT_EQ(hilfe.code, 0);
  EXPECT_TRUE(hilfe.aus.startsWith("Aufruf: varnelo --print-pdf")) << hilfe.aus.left(80).toStdString();
  EXPECT_FALSE(hilfe.aus.contains("Varnelo_Server_Demo"));
  const Ergebnis version = rufe({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.aus, QStringLiteral("Varnelo " VARNELO_VERSION "\n"));

  // The window without a display: German, the command-line calls, no Qt message.
  const Ergebnis fenster = rufe({}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
  EXPECT_EQ(fenster.code, 1);
  EXPECT_TRUE(fenster.fehler.contains("grafische Sitzung")) << fenster.fehler.toStdString();
  for (const char* aufruf : {"varnelo --print-pdf", "varnelo --import-liste", "varnelo --archiv-auf-server"})
    EXPECT_TRUE(fenster.fehler.contains(aufruf)) << aufruf;
  EXPECT_FALSE(fenster.fehler.contains("qt.qpa"));

  // A batch print as from cron: no runtime folder, none made, nothing said.
  const Ergebnis druck = rufe({"--print-pdf", QString::fromStdString(pfad("cron.pdf")), "--brand", "Probe", "--type",
                               "Probe Dreier", "--data", QString::fromStdString(verzeichnis_)},
                              {"XDG_RUNTIME_DIR"});
  EXPECT_EQ(druck.code, 0);
  EXPECT_EQ(druck.fehler, QString());
  EXPECT_TRUE(fs::is_regular_file(pfad("cron.pdf")));
}

}  // namespace
}  // namespace varnelo::test
