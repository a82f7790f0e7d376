// A print group through a real CUPS queue (started by cups_test.sh): the queue appears in the
// printer dialog with its type and port, the job goes through CUPS, and the pages that come
// out of the queue carry the texts at their places.
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include "Druckdaten.h"
#include "platform/Drucker.h"
#include "printing/CDrucken.h"
#include "printing/Druckerauswahl.h"
#include "printing/Justierungsspeicher.h"
#include <QPrinter>
#include <cmath>
#include "tests/support/Programmordner.h"

namespace varnelo::test {
namespace {

using CupsDruck = Datenordner;

TEST_F(CupsDruck, GruppeGehtDurchDieWarteschlange) {
  const QByteArray ausgabe = qgetenv("VARNELO_CUPS_AUSGABE");
  ASSERT_FALSE(ausgabe.isEmpty()) << "runs through cups_test.sh";
  const storage::Formatinhalt f = gitterFormat("Cups", 2, 2);
  legeFormatAn(pfad("C.mdb"), f);
  auto dok = leeresDokument(pfad("C.mdb"));
  beschrifte(*dok, 0, 0, "Warteschlange");
  beschrifte(*dok, 1, 2, "Zweites");

  // Calibrated as a user would: the printable area of this queue starts where Qt's page
  // layout for it says, measured to one decimal.
  QPrinter messung(QPrinter::HighResolution);
  messung.setPrinterName(QStringLiteral("Varnelo-Test"));
  const QMarginsF rand = messung.pageLayout().margins(QPageLayout::Millimeter);
  const Justierung gemessen{std::round(rand.left() * 10) / 10, std::round(rand.top() * 10) / 10};
  Justierungsspeicher speicher;
  ASSERT_TRUE(speicher.speichere(Justierungsspeicher::datei(anwendung().datenVerzeichnis, ""), "Varnelo-Test", gemessen));

  CDrucken dialog({dok.get()});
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

  QElapsedTimer uhr;
  uhr.start();
  while (!std::filesystem::exists(ausgabe.toStdString()) && uhr.elapsed() < 20000) QThread::msleep(50);
  ASSERT_TRUE(std::filesystem::exists(ausgabe.toStdString())) << "the queue wrote the job";
  const PdfInhalt pdf = lesePdf(ausgabe.toStdString());
  ASSERT_EQ(pdf.seiten.size(), 1u);
  const PdfWort* erstes = pdf.wort(QStringLiteral("Warteschlange"));
  ASSERT_NE(erstes, nullptr);
  // Start position 3: the first label sits at position 3, at its place on the paper.
  EXPECT_NEAR(erstes->links, f.aufkleber[2].x + f.felder[0].x + 1, 0.1);
  EXPECT_NEAR(erstes->unten, f.aufkleber[2].y + f.felder[0].y + f.felder[0].h - 1, 0.1);
  ASSERT_NE(pdf.wort(QStringLiteral("Zweites")), nullptr);
  EXPECT_NEAR(pdf.wort(QStringLiteral("Zweites"))->links, f.aufkleber[3].x + f.felder[2].x + 1, 0.1);
}

}  // namespace
}  // namespace varnelo::test
