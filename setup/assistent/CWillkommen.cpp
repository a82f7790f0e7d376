/*
 * Greets the user with the product's name and plays a start sound. The constructor lays out the
 * fixed texts and leaves two labels empty; initializePage() fills them from the shared state
 * before the page appears, and aktiviert() centres the wizard once the page is the current one.
 */
#include "CWillkommen.h"

#include <QLabel>

#include "setup/assistent/Shelldienst.h"
#include "setup/kern/Setuptexte.h"

namespace varnelo::setup {

CWillkommen::CWillkommen(Setupzustand& zustand) : Setupseite(300, 166, zustand) {
  willkommen_ = textFeld(100, QString());
  QFont gross = willkommen_->font();
  gross.setBold(true);
  willkommen_->setFont(gross);
  // Fields 101, 117 and 106 read as one sentence with the product's name in the middle.
  textFeld(101, QStringLiteral("Mit diesem Programm wird "));
  name_ = textFeld(117, QString());
  textFeld(106, QStringLiteral("auf Ihrem Computer installiert."));
  textFeld(102,
           QStringLiteral(
               "Es wird dringend empfohlen, das Sie alle Windows - Programme beenden, bevor Sie Setup ausführen."));
  textFeld(103, QStringLiteral("Klicken Sie auf Abbrechen, um SETUP zu beenden, und schließen Sie anschließend alle "
                               "geöffneten Programme. Wählen Sie Weiter, um mit SETUP fortzufahren."));
  textFeld(104, QStringLiteral("Achtung: Dieses Programm ist urheberrechtlich geschützt."));
  textFeld(105, QStringLiteral("Wer es ohne Erlaubnis vervielfältigt oder weitergibt, ganz oder in Teilen, macht sich "
                               "strafbar und haftet für den Schaden."));
  inhalt()->addStretch();
}

void CWillkommen::initializePage() {
  const QString name = QString::fromStdString(zustand_.produkt().anzeigeName);
  // Here 106 is the number of a text that takes the name, not the field 106 above.
  willkommen_->setText(textMit(106, {name}));
  willkommen_->setAccessibleName(willkommen_->text());
  name_->setText(name);
  name_->setAccessibleName(name);
  shell().spieleKlang(QString::fromStdString(zustand_.konfiguration.medienPfad("exe/start.wav")));
}

void CWillkommen::aktiviert() { platform::zentriere(wizard()); }

}  // namespace varnelo::setup
