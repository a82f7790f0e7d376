// The batch print as a whole process: the real program with --print-pdf on a data directory
// with stored labels, its PDF compared with the print dialog's page painting, and the calls
// that must fail with a message and leave no file.
#include <QPrinter>
#include <QProcess>
#include <gtest/gtest.h>

#include "Druckdaten.h"
#include "platform/Drucker.h"
#include "platform/Zeichenketten.h"
#include "printing/Druckausgabe.h"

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
      dok->speichern(false, anwendung());
      dokumente_.push_back(std::move(dok));
    }
  }

  struct Lauf {
    int code;
    QString fehler;
  };
  Lauf starte(const QStringList& argumente) {
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("VARNELO_COMPUTERNAME"), QStringLiteral("testpc"));
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(VARNELO_PROGRAMM), argumente);
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
  }
  QStringList aufruf(const std::string& pdf, const std::string& typ = "Probe Dreier") {
    return {QStringLiteral("--print-pdf"), QString::fromStdString(pdf), QStringLiteral("--brand"), QStringLiteral("Probe"),
            QStringLiteral("--type"), QString::fromStdString(typ), QStringLiteral("--data"),
            QString::fromStdString(verzeichnis_)};
  }

  storage::Formatinhalt format_;
  std::vector<std::unique_ptr<CKelvoDoc>> dokumente_;
};

TEST_F(Stapeldruck, SiebenSchilderAufDreierbogenGebenDreiSeitenWieImDialog) {
  const std::string pdf = pfad("stapel.pdf");
  const Lauf lauf = starte(aufruf(pdf));
  ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
  const PdfInhalt stapel = lesePdf(pdf);
  ASSERT_EQ(stapel.seiten.size(), 3u);

  // The same labels through the print dialog's job.
  std::vector<PrintRow> zeilen;
  for (const auto& dok : dokumente_)
    for (int k = 0; k < 3; ++k)
      if (dok->Aufkleber[k].hatInhalt()) zeilen.push_back(druckzeile(dok->Aufkleber[k], static_cast<int>(zeilen.size()) + 1));
  QPrinter drucker(QPrinter::HighResolution);
  richteDruckerEin(drucker, *findeDrucker(pdfDruckerName), QString::fromStdString(pfad("dialog.pdf")));
  ASSERT_TRUE(druckeGruppe(drucker, bildeGruppen(zeilen)[0], leseDruckbogen(pfad("Probe/T3.mdb")), 1, {}));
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
  EXPECT_NEAR(siebtes->links, format_.aufkleber[0].x + format_.felder[0].x + 1, 0.1);
}

TEST_F(Stapeldruck, StartUndSucheWaehlenPositionUndSchilder) {
  const std::string pdf = pfad("suche.pdf");
  QStringList argumente = aufruf(pdf);
  argumente << QStringLiteral("--start") << QStringLiteral("3") << QStringLiteral("--search") << QStringLiteral("steuer");
  const Lauf lauf = starte(argumente);
  ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
  const PdfInhalt inhalt = lesePdf(pdf);
  ASSERT_EQ(inhalt.seiten.size(), 1u);
  ASSERT_EQ(inhalt.woerter.size(), 2u) << "only the label with Steuer";
  const PdfWort* wort = inhalt.wort(QStringLiteral("Ordner5"));
  ASSERT_NE(wort, nullptr);
  EXPECT_NEAR(wort->links, format_.aufkleber[2].x + format_.felder[0].x + 1, 0.1);
}

TEST_F(Stapeldruck, FalscherAufrufMeldetUndSchreibtKeineDatei) {
  const std::string pdf = pfad("nie.pdf");
  struct Fall {
    QStringList argumente;
    QString meldung;
  };
  auto text = [](int n, const QString& s) { return zeichenkette(n, s); };
  QStringList start = aufruf(pdf);
  start << QStringLiteral("--start") << QStringLiteral("4");
  QStringList ohneTyp = aufruf(pdf).mid(0, 4);
  QStringList fremdeMarke = aufruf(pdf);
  fremdeMarke[3] = QStringLiteral("Fremd");
  QStringList ohneDaten = aufruf(pdf);
  ohneDaten.last() = QString::fromStdString(pfad("fehlt"));
  for (const Fall& f : {Fall{aufruf(pdf, "Gibt es nicht"), text(4116, QStringLiteral("Gibt es nicht"))},
                        Fall{start, text(4117, QStringLiteral("4"))},
                        Fall{ohneTyp, text(4113, QStringLiteral("--type"))},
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

TEST_F(Stapeldruck, HilfeNenntDieOptionen) {
  QProcess p;
  p.start(QStringLiteral(VARNELO_PROGRAMM), {QStringLiteral("--help")});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0);
  const QString hilfe = QString::fromUtf8(p.readAllStandardOutput());
  for (const char* option : {"--print-pdf", "--brand", "--type", "--start", "--search"})
    EXPECT_TRUE(hilfe.contains(QLatin1String(option))) << option;
}

}  // namespace
}  // namespace varnelo::test
