/*
 * Copies the installed data into a folder the user picks and records its network path in the
 * installation file. The base page supplies the fields and the browse button; the copy runs in
 * validatePage(), when Next is pressed. The path is written after a successful browse and again on
 * Next, which also covers a path typed by hand.
 */
#include "CDatenordner.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "platform/desktop/Installationsdatei.h"
#include "platform/kern/Pfade.h"
#include "setup/assistent/Setupmeldungen.h"
#include "setup/kern/Serverkopie.h"

namespace varnelo::setup {

CDatenordner::CDatenordner(Setupzustand& zustand) : CServerseite(319, 183, zustand) {
  textFeld(300, QStringLiteral("Datenverzeichnis"));
  baueOrtswahl(QStringLiteral("1. Kopieren in"));
  baueNetzfeld(QStringLiteral("2. Freigegebenes Netzwerk-Daten-Verzeichis zuordnen"));
  inhalt()->addStretch();
  // The browse writes a mapped path at once, so that the label program finds the shared data
  // even when setup is left here.
  auto* knopf = findChild<QPushButton*>(QStringLiteral("200"));
  // baueOrtswahl() has already connected this button to durchsuchen(); without the disconnect one
  // click would open the folder choice twice.
  disconnect(knopf, nullptr, this, nullptr);
  connect(knopf, &QPushButton::clicked, this, [this] {
    if (durchsuchen())
      platform::Installationsdatei::imOrdner(zustand_.zielOrdner).schreibeDatenPfad(netz()->text().toStdString());
  });
}

bool CDatenordner::validatePage() {
  if (lokal()->text().isEmpty()) {
    meldeHinweis(238, 160);
    lokal()->setFocus();
    return false;
  }
  fortschritt()->setRange(0, 11);
  fortschritt()->setValue(0);
  const Kopierergebnis ergebnis =
      kopiereDatenordner(zustand_.konfiguration.installierteDaten(zustand_.zielOrdner),
                         platform::mitTrenner(lokal()->text().toStdString()), [this] { schritt(); });
  if (ergebnis.versucht > 0 && ergebnis.letzteGelungen) meldeHinweis(239, 160);
  // The network path is checked after the copying, so Next with this field empty copies and then
  // stays on the page.
  if (netz()->text().isEmpty()) {
    meldeHinweis(240, 160);
    netz()->setFocus();
    return false;
  }
  platform::Installationsdatei::imOrdner(zustand_.zielOrdner).schreibeDatenPfad(netz()->text().toStdString());
  return true;
}

}  // namespace varnelo::setup
