/*
 * Shows the closing page of the wizard and completes the update log. The constructor creates every
 * label and button once, without the values that depend on the medium or the user's choices;
 * initializePage then fills in the group and program names and decides from the configuration
 * which notes and buttons are visible. The button handlers read the shared Setupzustand at the
 * moment of the click and pass the request to shell().
 */
#include "CAbschluss.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>
#include <QUrl>

#include "controls/Knopf.h"
#include "platform/kern/Pfade.h"
#include "setup/assistent/Shelldienst.h"

namespace varnelo::setup {

CAbschluss::CAbschluss(Setupzustand& zustand) : Setupseite(310, 181, zustand) {
  textFeld(1001, QStringLiteral(
                     "Der Installations Wizard hat die Installation des Programms auf Ihrem Rechner abgeschlossen!"));
  textFeld(1002, QStringLiteral("Das Programm "));
  programm_ = textFeld(1040, QString());
  textFeld(1003, QStringLiteral("befindet sich unter Programme in der Gruppenbox:"));
  gruppe_ = textFeld(100, QString());
  // Collected in one list so that initializePage can show or hide the notes and the picture
  // together.
  videoHinweise_
      << textFeld(1030, QStringLiteral(
                            "Zur Nutzung der Videohilfe muß die Original-Cd sich im Installationslaufwerk befinden."))
      << textFeld(
             1031,
             QStringLiteral(
                 "Die Videos zur Funktionserklärung können mit der Leertaste unterbrochen, und fortgesetzt werden!"))
      << textFeld(1032, QStringLiteral("Die Videos wurden erstellt mit:")) << videoBild()
      << textFeld(1034, QStringLiteral("Name und Logo ist Eigentum der Firma Lotus Development Corporation."));
  datenbankText_ = textFeld(
      1037, QStringLiteral("Installieren Sie bitte die aktuelle Datenbank-Engine, wenn nicht schon vorhanden !"));
  datenbank_ = controls::knopf(QStringLiteral("Die aktuelle Microsoft Jet 4.0-Datenbank-Engine"), 1036, this);
  inhalt()->addWidget(datenbank_);
  hilfe_ = controls::knopf(QStringLiteral("&Hilfe"), controls::hilfeNummer, this);
  inhalt()->addWidget(hilfe_, 0, Qt::AlignLeft);
  inhalt()->addStretch();

  // The button is shown only when the medium names the address (DB / HP).
  // Only a web address is opened: for a file or another scheme named by the medium the desktop
  // would start a program.
  connect(datenbank_, &QPushButton::clicked, this, [this] {
    // The address is read at the click, not when the page is built. An empty or malformed one has
    // no matching scheme, so the click does nothing.
    const QUrl adresse(QString::fromStdString(zustand_.konfiguration.datenbankSeite()));
    if (adresse.scheme() == QLatin1String("http") || adresse.scheme() == QLatin1String("https"))
      shell().oeffneAdresse(adresse.toString());
  });
  connect(hilfe_, &QPushButton::clicked, this, [this] {
    shell().zeigeHilfethema(QString::fromStdString(zustand_.konfiguration.medienPfad("start.chm")),
                            QStringLiteral("Erste_Schritte.htm"), wizard());
  });
}

QLabel* CAbschluss::videoBild() {
  // Drawn from our own artwork at the screen's pixel density.
  QSvgRenderer zeichnung(QStringLiteral(":/setup/Videohilfe.svg"));
  const QSize groesse = zeichnung.defaultSize();
  const qreal dichte = devicePixelRatioF();
  // The pixmap is sized in device pixels: a drawing of 100 x 50 at density 2 gets 200 x 100
  // pixels, and setDevicePixelRatio below makes the label show it as 100 x 50 again. Without that
  // it would appear twice as large.
  QPixmap bild(groesse * dichte);
  // A new pixmap has undefined content, so it is cleared before the drawing is laid over it.
  bild.fill(Qt::transparent);
  QPainter maler(&bild);
  zeichnung.render(&maler);
  // The painter has to let go of the pixmap before the pixmap is changed and handed to the label.
  maler.end();
  bild.setDevicePixelRatio(dichte);
  QLabel* feld = textFeld(1033, QString());
  feld->setPixmap(bild);
  feld->setAccessibleName(QStringLiteral("Videohilfe"));
  return feld;
}

void CAbschluss::initializePage() {
  const bool video = zustand_.konfiguration.videoHilfe();
  for (QWidget* hinweis : videoHinweise_) hinweis->setVisible(video);
  // An address of a single character counts as none, just like an empty one.
  const bool datenbank = zustand_.konfiguration.datenbankSeite().size() > 1;
  datenbank_->setVisible(datenbank);
  datenbankText_->setVisible(datenbank);
  // The help button needs both the database address and start.chm on the medium; without the
  // address it stays hidden even when the file exists.
  hilfe_->setVisible(datenbank && platform::dateiExistiert(zustand_.konfiguration.medienPfad("start.chm")));
  gruppe_->setText(QString::fromStdString(zustand_.gruppe));
  // The accessible name repeats the text, so it must be set again whenever the text changes.
  gruppe_->setAccessibleName(gruppe_->text());
  programm_->setText(QString::fromStdString(zustand_.konfiguration.desktopName()));
  programm_->setAccessibleName(programm_->text());
  // This product has no document type, so no file association is made.
  zustand_.protokoll.schreibeAktualisierung(zustand_.stempel);
}

}  // namespace varnelo::setup
