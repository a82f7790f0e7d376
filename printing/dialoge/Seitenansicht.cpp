/*
 * Shows label pages on screen in Qt's print preview and adapts that dialog to German users.
 * zeigeDokumentansicht turns a document's printable labels into rows and a group, reads the sheet,
 * picks a printer and hands over to zeigeSeitenansicht. There the pages are planned once and
 * painted again whenever the preview asks. The helpers change Qt's finished dialog from outside by
 * searching its child widgets by type, so they run after it is built and before it is shown.
 */
#include "printing/dialoge/Seitenansicht.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "app/zustand/Programmzustand.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Codevorrat.h"
#include "platform/drucker/Drucker.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "printing/dialoge/Druckerauswahl.h"
#include "printing/model/Druckausgabe.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::printing {

namespace tn = platform::textnummer;

namespace {

// The preview's zoom box and page field carry no caption of their own; a reader hears these
// names before their values. The zoom box is edited in its line edit, which takes the focus.
void benenneBedienelemente(QPrintPreviewDialog& vorschau) {
  for (QComboBox* zoom : vorschau.findChildren<QComboBox*>()) {
    zoom->setAccessibleName(QStringLiteral("Zoomfaktor"));
    if (zoom->lineEdit()) zoom->lineEdit()->setAccessibleName(QStringLiteral("Zoomfaktor"));
  }
  for (QToolBar* leiste : vorschau.findChildren<QToolBar*>()) leiste->setAccessibleName(QStringLiteral("Symbolleiste"));
  for (QMainWindow* rahmen : vorschau.findChildren<QMainWindow*>())
    rahmen->setAccessibleName(QStringLiteral("Seitenansicht"));
  // The page field is found by elimination: the zoom box's line edit has the combo box as its
  // parent, and without this check it would lose the name given above.
  for (QLineEdit* feld : vorschau.findChildren<QLineEdit*>())
    if (!qobject_cast<QComboBox*>(feld->parentWidget())) feld->setAccessibleName(QStringLiteral("Seite"));
  if (auto* seiten = vorschau.findChild<QPrintPreviewWidget*>()) seiten->setAccessibleName(QStringLiteral("Seiten"));
  // The button that opens the tool-bar buttons which do not fit.
  for (QToolButton* knopf : vorschau.findChildren<QToolButton*>())
    if (knopf->inherits("QToolBarExtension")) knopf->setAccessibleName(QStringLiteral("Weitere Schaltflächen"));
}

// "52,5 %", as a German user writes a percentage.
QString zoomText(double prozent) {
  // One decimal is kept and a zero decimal dropped: 12.5 gives "12,5 %", while 100 is first
  // "100.0" and then "100 %".
  QString zahl = QString::number(prozent, 'f', 1);
  if (zahl.endsWith(QStringLiteral(".0"))) zahl.chop(2);
  return zahl.replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" %");
}

// The zoom box speaks German numbers: Qt's preview writes and reads "52.5%" only, so the box
// shows and takes the German form and sets the preview's zoom itself.
void deutscherZoom(QPrintPreviewDialog& vorschau) {
  auto* seiten = vorschau.findChild<QPrintPreviewWidget*>();
  QComboBox* zoom = vorschau.findChild<QComboBox*>();
  if (!seiten || !zoom || !zoom->lineEdit()) return;
  for (int i = 0; i < zoom->count(); ++i) {
    bool zahl = false;
    const double prozent = QString(zoom->itemText(i)).remove(QLatin1Char('%')).toDouble(&zahl);
    if (zahl) zoom->setItemText(i, zoomText(prozent));
  }
  // Qt's own check of the box takes only the point.
  zoom->lineEdit()->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("\\s*\\d{1,4}([.,]\\d?)?\\s*%?\\s*")), zoom->lineEdit()));
  // The text comes by value because it is rewritten on its way to a number: "52,5 %" becomes
  // "52.5" and sets the factor 0.525. Input that is no number or not above zero leaves the zoom
  // alone. 2000 is cut to 1000 %, and the box then shows the factor the preview really has.
  auto uebernimm = [seiten, zoom](QString text) {
    bool zahl = false;
    const double prozent =
        text.remove(QLatin1Char('%')).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&zahl);
    if (!zahl || prozent <= 0) return;
    seiten->setZoomFactor(std::clamp(prozent, 1.0, 1000.0) / 100);
    zoom->lineEdit()->setText(zoomText(seiten->zoomFactor() * 100));
  };
  QObject::connect(zoom, &QComboBox::textActivated, seiten, uebernimm);
  QObject::connect(zoom->lineEdit(), &QLineEdit::returnPressed, seiten,
                   [zoom, uebernimm] { uebernimm(zoom->lineEdit()->text()); });
  auto zeige = [seiten, zoom] { zoom->lineEdit()->setText(zoomText(seiten->zoomFactor() * 100)); };
  // Qt runs slots in the order they were connected, so this text replaces what the dialog's own
  // slots, connected when it was built, put into the box for the same signal.
  QObject::connect(seiten, &QPrintPreviewWidget::previewChanged, zoom, zeige);
  zeige();
}

}  // namespace

void zeigeSeitenansicht(QPrinter& drucker, const PrintGroup& gruppe, const Druckbogen& bogen, int start,
                        const Justierung& justierung, QWidget* eltern, editor::Codevorrat* codes) {
  // The page is set before the dialog is built on this printer, so that the preview starts with
  // the sheet's paper and orientation.
  richteSeiteEin(drucker, bogen);
  editor::Codevorrat eigene;
  if (!codes) codes = &eigene;
  const std::vector<Seite> seiten = planeSeiten(gruppe, start, bogen.aufkleberJeBogen());
  QPrintPreviewDialog vorschau(&drucker, eltern);
  vorschau.setObjectName(QStringLiteral("Seitenansicht"));
  vorschau.setWindowTitle(QStringLiteral("Seitenansicht"));
  benenneBedienelemente(vorschau);
  deutscherZoom(vorschau);
  // The lambda holds references to the planned pages, the local store and the caller's sheet and
  // offsets; they stay valid because exec() returns only once the dialog is closed.
  QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                   [&](QPrinter* p) { druckeSeiten(*p, bogen, seiten, justierung, codes); });
  vorschau.exec();
}

void zeigeDokumentansicht(const editor::CKelvoDoc& dokument, QWidget* eltern) {
  std::vector<PrintRow> zeilen;
  const std::string registerDatei = app::anwendung().registerDatei();
  // Rows are numbered by what is printable, not by place in the document: if only labels 0 and 2
  // can be printed, they are passed the numbers 1 and 2.
  for (int i = 0; i < dokument.aufkleberAnzahl() && i < editor::maxAufkleber; ++i)
    if (istDruckbar(dokument.Aufkleber[i]))
      zeilen.push_back(druckzeile(dokument.Aufkleber[i], static_cast<int>(zeilen.size()) + 1, registerDatei));
  if (zeilen.empty()) {
    platform::hinweis(tn::MindestensEinenEintragMarkieren);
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
  // An unknown printer name gives way to the entry for pdfDruckerName. As angabe itself is
  // replaced, the stored offsets below are then read under that name too.
  if (auto gefunden = platform::findeDrucker(angabe.name)) angabe = *gefunden;
  else angabe = *platform::findeDrucker(platform::pdfDruckerName);
  QPrinter drucker(QPrinter::HighResolution);
  richteDruckerEin(drucker, angabe);
  zeigeSeitenansicht(drucker, gruppe, bogen, 1, gespeicherteJustierung(angabe.name), eltern);
}

}  // namespace varnelo::printing
