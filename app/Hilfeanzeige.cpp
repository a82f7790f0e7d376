/*
 * Finds the help file for a requested topic and shows the page in the help window. Both public
 * topic functions only choose the file name; one shared path gathers the folders and the computer
 * name, has the file located, and reports a missing or unreadable file or a missing page. The
 * settings entry "Path" in section [CHM] links the steps: it is written during the search and read
 * back from there.
 */
#include "Hilfeanzeige.h"

#include <QApplication>

#include "app/zustand/Programmzustand.h"
#include "platform/desktop/Installationsdatei.h"
#include "platform/desktop/Netzlaufwerk.h"
#include "platform/desktop/Paketinstallation.h"
#include "platform/hilfe/Hilfefenster.h"
#include "platform/kern/Computername.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"

namespace varnelo::app {

namespace tn = platform::textnummer;

namespace {

// Built on first call and returned by reference, so the setter assigns to the same object the
// lookup later calls.
std::function<bool()>& hilfeordnerDialog() {
  static std::function<bool()> dialog;
  return dialog;
}

std::string chmPfad(const std::string& einstellungsDatei) {
  return platform::leseEinstellungspfad("CHM", "Path", "", platform::iniPufferHilfe, einstellungsDatei);
}

void zeigeThemaAus(const std::string& dateiname, const QString& seite) {
  const editor::Anwendungszustand& app = anwendung();
  Hilfeort ort{platform::installierterOrdnerVon(app.programmOrdner), app.einstellungsDatei(), app.installationsDatei(),
               platform::computername(), platform::liegtAufNetzlaufwerk(app.programmOrdner)};
  // Calling an empty std::function would throw; with no dialog set, the answer is false, as if it
  // had been declined.
  auto datei = hilfedateiBestimmen(ort, dateiname, [] { return hilfeordnerDialog() ? hilfeordnerDialog()() : false; });
  if (!datei) return;
  const QString pfad = QString::fromStdString(*datei);
  if (!platform::dateiExistiert(*datei)) {
    platform::hinweis(tn::HilfedateiFehlt, pfad);
    return;
  }
  if (platform::Hilfefenster::zeigeThema(pfad, seite, QApplication::focusWidget())) return;
  // The file is there: say whether it cannot be read or lacks the page.
  if (!platform::Hilfefenster::istHilfedatei(pfad)) platform::hinweis(tn::HilfedateiUnlesbar, pfad);
  else platform::hinweis(tn::HilfeseiteFehlt, {seite, pfad});
}

}  // namespace

std::optional<std::string> hilfedateiBestimmen(const Hilfeort& ort, const std::string& dateiname,
                                               const std::function<bool()>& ordnerDialog) {
  if (ort.netzwerkstart) {
    if (ort.computer) {
      const std::string eigenerOrdner =
          platform::leseEinstellungspfad("CHM", *ort.computer, "", platform::iniPufferHilfe, ort.einstellungsDatei);
      if (!eigenerOrdner.empty()) {
        const std::string datei = platform::mitTrenner(eigenerOrdner) + dateiname;
        // If the file is missing there, the search goes on with "Path", without asking the setup
        // file.
        if (platform::dateiExistiert(datei)) return datei;
      } else {
        const std::string vonSetup = platform::Installationsdatei(ort.installationsDatei).hilfeordner();
        // Replaces any earlier "Path", so the dialog below is normally skipped.
        if (!vonSetup.empty()) platform::iniSchreiben("CHM", "Path", vonSetup, ort.einstellungsDatei);
      }
    }
    if (chmPfad(ort.einstellungsDatei).empty() && !ordnerDialog()) return std::nullopt;
    // Read afresh, since the dialog may have changed the entry.
    return platform::mitTrenner(chmPfad(ort.einstellungsDatei)) + dateiname;
  }
  const std::string ordner = chmPfad(ort.einstellungsDatei);
  // The program folder must already end in a separator: "C:/V/" gives "C:/V/e1.chm", but "C:/V"
  // would give "C:/Ve1.chm".
  return (ordner.empty() ? ort.programmOrdner : platform::mitTrenner(ordner)) + dateiname;
}

void zeigeHilfeThema(const QString& seite) { zeigeThemaAus(hilfedateiAlle, seite); }
void zeigeErsteSchritteThema(const QString& seite) { zeigeThemaAus(hilfedateiErsteSchritte, seite); }
void setzeHilfeordnerDialog(std::function<bool()> dialog) { hilfeordnerDialog() = std::move(dialog); }

}  // namespace varnelo::app
