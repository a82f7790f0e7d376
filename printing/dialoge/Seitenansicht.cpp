#include "printing/dialoge/Seitenansicht.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

#include "editor/model/CKelvoDoc.h"
#include "editor/model/Codevorrat.h"
#include "platform/drucker/Drucker.h"
#include "platform/programmtexte/Meldungen.h"
#include "printing/model/Druckausgabe.h"
#include "printing/dialoge/Druckerauswahl.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::printing {
namespace {

// The preview's zoom box and page field carry no caption of their own; a reader hears these
// names before their values. The zoom box is edited in its line edit, which takes the focus.
void benenneBedienelemente(QPrintPreviewDialog& vorschau) {
  for (QComboBox* zoom : vorschau.findChildren<QComboBox*>()) {
    zoom->setAccessibleName(QStringLiteral("Zoomfaktor"));
    if (zoom->lineEdit()) zoom->lineEdit()->setAccessibleName(QStringLiteral("Zoomfaktor"));
  }
  for (QToolBar* leiste : vorschau.findChildren<QToolBar*>()) leiste->setAccessibleName(QStringLiteral("Symbolleiste"));
  for (QMainWindow* rahmen : vorschau.findChildren<QMainWindow*>()) rahmen->setAccessibleName(QStringLiteral("Seitenansicht"));
  for (QLineEdit* feld : vorschau.findChildren<QLineEdit*>())
    if (!qobject_cast<QComboBox*>(feld->parentWidget())) feld->setAccessibleName(QStringLiteral("Seite"));
  if (auto* seiten = vorschau.findChild<QPrintPreviewWidget*>()) seiten->setAccessibleName(QStringLiteral("Seiten"));
  // The button that opens the tool-bar buttons which do not fit.
  for (QToolButton* knopf : vorschau.findChildren<QToolButton*>())
    if (knopf->inherits("QToolBarExtension")) knopf->setAccessibleName(QStringLiteral("Weitere Schaltflächen"));
}

}  // namespace

void zeigeSeitenansicht(QPrinter& drucker, const PrintGroup& gruppe, const Druckbogen& bogen, int start,
                        const Justierung& justierung, QWidget* eltern, editor::Codevorrat* codes) {
  richteSeiteEin(drucker, bogen);
  editor::Codevorrat eigene;
  if (!codes) codes = &eigene;
  const std::vector<Seite> seiten = planeSeiten(gruppe, start, bogen.aufkleberJeBogen());
  QPrintPreviewDialog vorschau(&drucker, eltern);
  vorschau.setObjectName(QStringLiteral("Seitenansicht"));
  vorschau.setWindowTitle(QStringLiteral("Seitenansicht"));
  benenneBedienelemente(vorschau);
  QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                   [&](QPrinter* p) { druckeSeiten(*p, bogen, seiten, justierung, codes); });
  vorschau.exec();
}

void zeigeDokumentansicht(const editor::CKelvoDoc& dokument, QWidget* eltern) {
  std::vector<PrintRow> zeilen;
  for (int i = 0; i < dokument.aufkleberAnzahl() && i < editor::maxAufkleber; ++i)
    if (istDruckbar(dokument.Aufkleber[i])) zeilen.push_back(druckzeile(dokument.Aufkleber[i], static_cast<int>(zeilen.size()) + 1));
  if (zeilen.empty()) {
    platform::hinweis(1000);
    return;
  }
  const PrintGroup gruppe = bildeGruppen(zeilen).front();
  Druckbogen bogen;
  try {
    bogen = leseDruckbogen(gruppe.formatDatei());
  } catch (const storage::Datenbankfehler& fehler) {
    platform::zeigeFehler(fehler);
    return;
  }
  platform::Druckerangabe angabe = platform::zerlegeDruckertext(platform::aktuellerDruckertext());
  if (auto gefunden = platform::findeDrucker(angabe.name)) angabe = *gefunden;
  else angabe = *platform::findeDrucker(platform::pdfDruckerName);
  QPrinter drucker(QPrinter::HighResolution);
  richteDruckerEin(drucker, angabe);
  zeigeSeitenansicht(drucker, gruppe, bogen, 1, gespeicherteJustierung(angabe.name), eltern);
}

}  // namespace varnelo::printing
