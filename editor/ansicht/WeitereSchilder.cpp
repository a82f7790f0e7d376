/*
 * Makes a new sheet by storing the active one and opening a document from the archive positions of
 * its labels. The positions travel through the program's shared open request, which the callback
 * reads, so it must be filled before the call. Afterwards the copied labels are turned into new
 * ones and the view is redrawn.
 */
#include "editor/ansicht/WeitereSchilder.h"

#include <QApplication>
#include <QCursor>

#include "app/zustand/Programmzustand.h"
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/model/Datenbankpfade.h"
#include "platform/kern/Pfade.h"
#include "storage/Formate.h"

namespace varnelo::editor {
namespace {

// Restores the cursor on every way out, including the early returns.
struct Wartecursor {
  Wartecursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Wartecursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

CKelvoView* weitereSchilderErstellen(CKelvoView& aktiv,
                                     const std::function<CKelvoView*(const QString&)>& neuesDokument) {
  Wartecursor warten;
  // Every label with contents gets its archive position, from which the new sheet is built.
  aktiv.editorUebernehmen();
  if (aktiv.dokument().speichernMitMeldung(true) == CKelvoDoc::Speicherausgang::Fehler) return nullptr;

  const CKelvoDoc& quelle = aktiv.dokument();
  const AufkleberEintrag& erstes = quelle.Aufkleber[0];
  const std::string typName = erstes.FormatName;
  Anwendungszustand& app = app::anwendung();
  // The demo sheet belongs to the Kestra labels, whatever brand is chosen; only for now.
  if (istDemoDatei(erstes.FormatDatei)) app.marke = {"Kestra", "Ordnerrücken von Kestra", "Kestra/"};

  std::string name;
  if (!storage::findeSchildtyp(app.katalogDatei(), typName, name)) return nullptr;

  Oeffnungsauftrag& auftrag = app.auftrag;
  // Limits the count to what the request's position array is used for.
  const int n = std::min(erstes.AufkleberAnzahl, maxAufkleber);
  auftrag.vorlagenPfad.clear();
  for (int i = 0; i < n; ++i) auftrag.positionen[i] = quelle.Aufkleber[i].ArchivNummer;
  auftrag.anzahl = n;
  auftrag.formatDatei = platform::findeOhneGrossKlein(app.markenOrdner() + name);
  CKelvoView* neu = neuesDokument(QString::fromStdString(typName));
  // Cleared before the result is checked, so a failed creation leaves no archive positions in the
  // shared request either.
  for (int i = 0; i < n; ++i) auftrag.positionen[i] = -1;
  if (!neu) return nullptr;

  CKelvoDoc& d = neu->dokument();
  for (int i = 0; i < d.aufkleberAnzahl() && i < maxAufkleber; ++i) {
    AufkleberEintrag& a = d.Aufkleber[i];
    // Text fields that were empty stay empty; years, pictures and register texts are kept.
    for (int j = 0; j < a.genutzteFelder(); ++j)
      if (a.Felder[j].Typ == FeldTyp::Text && !a.Felder[j].Text.empty()) a.Felder[j].Text = "Neu";
    a.alsNeuesSchild();
  }
  neu->fuehreBefehlAus(befehl::Neuzeichnen);
  return neu;
}

}  // namespace varnelo::editor
