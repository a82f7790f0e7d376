/*
 * Copies the help files to a chosen folder and stores the network path under which the
 * workstations find them. Copying hangs on its own button here, while validatePage() only writes
 * the path, so the page can be finished without copying. Both work on the fields that the base
 * page builds.
 */
#include "CHilfedateien.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "controls/Knopf.h"
#include "platform/desktop/Installationsdatei.h"
#include "platform/kern/Pfade.h"
#include "setup/assistent/Setupmeldungen.h"
#include "setup/kern/Serverkopie.h"

namespace varnelo::setup {

CHilfedateien::CHilfedateien(Setupzustand& zustand) : CServerseite(322, 187, zustand) {
  textFeld(1001, QStringLiteral("Achtung !"));
  textFeld(1002,
           QStringLiteral("Sofern Sie das Microsoft Sicherheitsupdate Nr. 896358, Nr. 890175 oder ein vergleichbares "
                          "Microsoft Update eingespielt haben, kann es zu Problemen, bei der Ausführung von CHM "
                          "Hilfedateien, im Netzwerk kommen. Nähere Informationen finden Sie hierzu unter:"));
  textFeld(1003, QStringLiteral("http://support.microsoft.com/kb/896054/de"));
  baueOrtswahl(QStringLiteral("1. Kopieren in"));
  textFeld(1004, QStringLiteral("2. CHM-Dateien kopieren"));
  auto* kopieren = controls::knopf(QStringLiteral("&CHM-Dateien kopieren"), 201, this);
  inhalt()->addWidget(kopieren, 0, Qt::AlignLeft);
  baueNetzfeld(QStringLiteral("3. Freigegebenes Netzwerk-Daten-Verzeichis zuordnen"));
  inhalt()->addStretch();
  connect(kopieren, &QPushButton::clicked, this, &CHilfedateien::kopiere);
}

void CHilfedateien::kopiere() {
  // Reset before the folder check, so a refused click also clears the progress of an earlier copy.
  // Three steps fill the bar and a fourth would start it over.
  fortschritt()->setRange(0, 3);
  fortschritt()->setValue(0);
  if (lokal()->text().isEmpty()) {
    meldeHinweis(238, 160);
    return;
  }
  const Kopierergebnis ergebnis =
      kopiereHilfedateien(zustand_.konfiguration.installierteHilfe(zustand_.zielOrdner),
                          platform::mitTrenner(lokal()->text().toStdString()), [this] { schritt(); });
  if (ergebnis.versucht > 0 && ergebnis.letzteGelungen) meldeHinweis(239, 160);
}

bool CHilfedateien::validatePage() {
  // An empty path needs a yes to go on, and then the empty text is what gets stored.
  if (netz()->text().isEmpty() && !frageJaNein(238, 160)) return false;
  platform::Installationsdatei::imOrdner(zustand_.zielOrdner).schreibeHilfePfad(netz()->text().toStdString());
  return true;
}

}  // namespace varnelo::setup
