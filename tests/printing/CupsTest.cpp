// A print group through a real CUPS queue (started by cups_test.sh): the queue appears in the
// printer dialog with its type and port, the job goes through CUPS, and the pages that come
// out of the queue carry the texts at their places.
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <cmath>

#include "Druckdaten.h"
#include "platform/drucker/Drucker.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "printing/dialoge/CDrucken.h"
#include "printing/dialoge/CDruckerjustierung.h"
#include "printing/dialoge/Druckerauswahl.h"
#include "printing/model/Justierungsspeicher.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "tests/support/Programmordner.h"

namespace varnelo::test {
namespace {

using CupsDruck = Datenordner;

struct Auftraege {
  int fertig = 0;      // completed jobs of the queue
  std::string fehler;  // the state of a job that ended otherwise, or is held
};

// Waits until CUPS has no job of the queue left to work on: the backend has written every
// job by then. However long a loaded machine takes; a job that cannot finish says so at once.
Auftraege warteAufAuftraege(const char* warteschlange) {
  for (;;) {
    cups_job_t* jobs = nullptr;
    const int anzahl = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, warteschlange, 0, CUPS_WHICHJOBS_ALL);
    Auftraege a;
    bool offen = false;
    for (int i = 0; i < anzahl; ++i) {
      const ipp_jstate_t zustand = jobs[i].state;
      if (zustand == IPP_JSTATE_COMPLETED) ++a.fertig;
      else if (zustand == IPP_JSTATE_PENDING || zustand == IPP_JSTATE_PROCESSING) offen = true;
      else a.fehler = "job " + std::to_string(jobs[i].id) + " in state " + ippEnumString("job-state", zustand);
    }
    cupsFreeJobs(anzahl, jobs);
    if (!offen || !a.fehler.empty()) return a;
    QThread::msleep(20);
  }
}

TEST_F(CupsDruck, GruppeGehtDurchDieWarteschlange) {
  const QByteArray ausgabe = qgetenv("VARNELO_CUPS_AUSGABE");
  ASSERT_FALSE(ausgabe.isEmpty()) << "runs through cups_test.sh";
  const schildtyp::Schildtyp f = gitterFormat("Cups", 2, 2);
  legeFormatAn(pfad("C.mdb"), f);
  auto dok = leeresDokument(pfad("C.mdb"));
  beschrifte(*dok, 0, 0, "Warteschlange");
  beschrifte(*dok, 1, 2, "Zweites");

  // Calibrated as a user would: the printable area of this queue starts where Qt's page
  // layout for it says, measured to one decimal.
  QPrinter messung(QPrinter::HighResolution);
  messung.setPrinterName(QStringLiteral("Varnelo-Test"));
  const QMarginsF rand = messung.pageLayout().margins(QPageLayout::Millimeter);
  const printing::Justierung gemessen{platform::Millimeter(std::round(rand.left() * 10) / 10),
                                      platform::Millimeter(std::round(rand.top() * 10) / 10)};
  printing::Justierungsspeicher speicher;
  ASSERT_TRUE(speicher.speichere(printing::Justierungsspeicher::datei(editor::anwendung().datenVerzeichnis, ""),
                                 "Varnelo-Test", gemessen));

  printing::CDrucken dialog({dok.get()});
  beiDialog([&](QWidget* w) {
    auto* liste = w->findChild<QComboBox*>(QStringLiteral("1139"));
    ASSERT_NE(liste, nullptr);
    const int index = liste->findText(QStringLiteral("Varnelo-Test"));
    ASSERT_GE(index, 0) << "the CUPS queue is offered";
    liste->setCurrentIndex(index);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("1101"))->text().toStdString(),
              "testdatei:" + std::filesystem::path(ausgabe.toStdString()).string());
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("1035"))->text(), abstandsText(gemessen));
    w->findChild<QLineEdit*>(QStringLiteral("1008"))->setText(QStringLiteral("3"));
    w->findChild<QPushButton*>(QStringLiteral("1"))->click();
  });
  dialog.alleMarkieren();
  dialog.findChild<QPushButton*>(QStringLiteral("1"))->click();
  EXPECT_TRUE(meldungen_.texte.isEmpty()) << meldungen_.texte.join(u'|').toStdString();

  const Auftraege auftraege = warteAufAuftraege("Varnelo-Test");
  ASSERT_EQ(auftraege.fehler, "");
  ASSERT_EQ(auftraege.fertig, 1);
  ASSERT_TRUE(std::filesystem::exists(ausgabe.toStdString())) << "the queue wrote the job";
  const PdfInhalt pdf = lesePdf(ausgabe.toStdString());
  ASSERT_EQ(pdf.seiten.size(), 1u);
  const PdfWort* erstes = pdf.wort(QStringLiteral("Warteschlange"));
  ASSERT_NE(erstes, nullptr);
  // Start position 3: the first label sits at position 3, at its place on the paper.
  EXPECT_NEAR(erstes->links, f.aufkleber[2].x.wert() + f.felder[0].x.wert() + 1, 0.1);
  EXPECT_NEAR(erstes->unten, f.aufkleber[2].y.wert() + f.felder[0].y.wert() + f.felder[0].h.wert() - 1, 0.1);
  ASSERT_NE(pdf.wort(QStringLiteral("Zweites")), nullptr);
  EXPECT_NEAR(pdf.wort(QStringLiteral("Zweites"))->links, f.aufkleber[3].x.wert() + f.felder[2].x.wert() + 1, 0.1);
}

// A printer on US Letter paper: the calibration sheet asks for A4 (28805) and offers the print
// dialog; the paper chosen there is printed on, without 28806, which is for a printer that
// gives nothing to print on. Cancelling prints nothing.
TEST_F(CupsDruck, JustierungsblattAufLetterDrucktAufDemGewaehltenPapier) {
  const QByteArray ausgabe = qgetenv("VARNELO_CUPS_LETTER");
  ASSERT_FALSE(ausgabe.isEmpty()) << "runs through cups_test.sh";
  const std::optional<platform::Druckerangabe> letter = platform::findeDrucker("Varnelo-Letter");
  ASSERT_TRUE(letter.has_value());
  platform::setzeAktuellenDruckertext(druckertext(*letter));
  printing::CDruckerjustierung dialog(*letter, false, {});

  auto istDruckdialog = [](QWidget* w) { return qobject_cast<QPrintDialog*>(w) != nullptr; };
  QString papier;
  beiDialog([](QWidget* w) { static_cast<QDialog*>(w)->reject(); }, istDruckdialog);
  dialog.findChild<QPushButton*>(QStringLiteral("111"))->click();
  EXPECT_EQ(meldungen_.texte, QStringList{platform::zeichenkette(28805)});
  EXPECT_EQ(warteAufAuftraege("Varnelo-Letter").fertig, 0) << "cancelled: nothing printed";

  beiDialog(
      [&](QWidget* w) {
        auto* druckdialog = static_cast<QPrintDialog*>(w);
        papier = druckdialog->printer()->pageLayout().pageSize().key();
        static_cast<QDialog*>(w)->accept();
      },
      istDruckdialog);
  dialog.findChild<QPushButton*>(QStringLiteral("111"))->click();
  EXPECT_EQ(papier, QStringLiteral("Letter")) << "the dialog opens on the printer's paper";
  EXPECT_EQ(meldungen_.texte, (QStringList{platform::zeichenkette(28805), platform::zeichenkette(28805)}));
  const Auftraege auftraege = warteAufAuftraege("Varnelo-Letter");
  ASSERT_EQ(auftraege.fehler, "");
  ASSERT_EQ(auftraege.fertig, 1);
  const PdfInhalt pdf = lesePdf(ausgabe.toStdString());
  ASSERT_EQ(pdf.seiten.size(), 1u);
  EXPECT_NEAR(pdf.seiten[0].first, 215.9, 0.5) << "US Letter, as chosen";
  EXPECT_NEAR(pdf.seiten[0].second, 279.4, 0.5);
  EXPECT_NE(pdf.wort(QStringLiteral("Höhenabstand")), nullptr) << "the calibration sheet";
}

}  // namespace
}  // namespace varnelo::test
