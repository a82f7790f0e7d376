// The build of a document from the open request: geometry from the format database, contents
// from the archive or a template.
#include <QString>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "editor/model/Feldinhalt.h"
#include "editor/model/Gespeichertesschild.h"
#include "editor/model/Rueckfragen.h"
#include "editor/model/Schildaenderung.h"
#include "platform/kern/Millimeter.h"
#include "schildtyp/model/Gelesenerschildtyp.h"
#include "storage/Archiv.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::editor {
namespace {

// Reads the stored row of a label, one open for all its fields. A record that cannot be read
// leaves its fields empty; that is no reason to bother the user.
bool leseZeile(const std::string& quelle, int position, const AufkleberEintrag& a, storage::Archivzeile& zeile,
               std::vector<bool>& gelesen) {
  try {
    if (leseArchivzeile(a, quelle, position, zeile, gelesen)) return true;
  } catch (const storage::Datenbankfehler&) {
  }
  zeile.felder.resize(static_cast<std::size_t>(a.genutzteFelder()));
  gelesen.assign(zeile.felder.size(), false);
  return false;
}

}  // namespace

void CKelvoDoc::aufbauen(Oeffnungsauftrag& auftrag, const Anwendungszustand& zustand) {
  leeren();
  const bool vorlagenDokument = auftrag.modus != Oeffnungsmodus::Normal;
  const std::string& p = auftrag.formatDatei;
  bogen_.formatDatei = vorlagenDokument ? formatPfadAusVorlage(p) : p;
  bogen_.archivDatei = vorlagenDokument ? p : archivPfad(p);
  bogen_.vorgaben = zustand.vorgaben;
  const std::string& vorlage = auftrag.vorlagenPfad;

  std::string bogenName;
  try {
    // One read of the format database, shared with every other document of the type.
    const std::shared_ptr<const schildtyp::Schildtyp> format = schildtyp::gelesenerSchildtyp(bogen_.formatDatei);
    bogenName = format->name;
    bogen_.breite = format->breite.ganzeMillimeter();
    bogen_.hoehe = format->hoehe.ganzeMillimeter();
    int n = schildAnzahl(*format);
    int k = vorlage.empty() ? auftrag.anzahl : n;
    if (vorlagenDokument) n = 1;
    // Labels beyond the sheet are not in use; nothing is read for them.
    k = std::clamp(k, 0, n);

    for (int i = 0; i < n; ++i) {
      Aufkleber[i] = leeresSchild(*format, bogen_.formatDatei, i, bogen_.vorgaben);
      Aufkleber[i].AufkleberAnzahl = n;  // a template document holds one label of its sheet
      bogen_.felderJeAufkleber = Aufkleber[i].FeldAnzahl;
    }
    bogen_.aufkleberAnzahl = n;
    // Filling the sheet from a template is the user's first edit: undo gives the empty sheet.
    std::optional<Aenderungsaufnahme> vorlagenAufnahme;
    if (!vorlage.empty()) vorlagenAufnahme.emplace(*this, aenderung::Formatvorlage, alleSchilder(*this));

    for (int i = 0; i < k; ++i) {
      AufkleberEintrag& a = Aufkleber[i];
      a.IstVorlage = 0;
      if (auftrag.modus == Oeffnungsmodus::VorlageOeffnen) {
        a.IstVorlage = 1;
        auftrag.modus = Oeffnungsmodus::Normal;
      }
      const int position = vorlage.empty() ? auftrag.positionen[i] : auftrag.positionen[0];
      if (position < 0) continue;
      const std::string& quelle = vorlage.empty() ? bogen_.archivDatei : vorlage;
      storage::Archivzeile zeile;
      std::vector<bool> gelesen;
      const bool gefunden = leseZeile(quelle, position, a, zeile, gelesen);
      // A label filled from a template is a new label, whatever kind its fields are.
      a.ArchivNummer = vorlage.empty() ? position : -1;
      a.ArchivKennung = vorlage.empty() && gefunden ? zeile.kennung : 0;
      if (vorlage.empty() && gefunden) a.ArchivStand = zeile.stand;
      // A new template's first field starts in the default alignment, whatever the row says.
      if (auftrag.modus == Oeffnungsmodus::NeueVorlage && a.FeldAnzahl > 0) {
        a.IstVorlage = 1;
        zeile.felder[0].attribute.ausrichtung = bogen_.vorgaben.ausrichtung;
        a.Felder[0].Ausrichtung = bogen_.vorgaben.ausrichtung;
        auftrag.modus = Oeffnungsmodus::Normal;
      }
      schildAusZeile(a, zeile, gelesen);
    }
    if (vorlagenAufnahme) vorlagenAufnahme->abschliessen();
  } catch (const storage::Datenbankfehler& fehler) {
    leeren();
    auftrag.vorlagenPfad.clear();
    auftrag.modus = Oeffnungsmodus::Normal;
    rueckfragen().formatUnlesbar(fehler);
    return;
  }

  if (const std::string ziel = ablageformat(p, bogenName, zustand.datenVerzeichnis); ziel != p) {
    auftrag.formatDatei = ziel;
    auftrag.positionen[0] = -1;
    bogen_.formatDatei = ziel;
    bogen_.archivDatei = archivPfad(ziel);
    // The demo positions name rows of the demo archive; in the Kestra archive they would
    // name other people's labels, so the demo labels are stored there as new labels.
    for (int i = 0; i < bogen_.aufkleberAnzahl; ++i) Aufkleber[i].alsNeuesSchild();
    // What the sheet was opened with, so that a store can tell the untouched demo labels.
    demoAusgang_.assign(static_cast<std::size_t>(bogen_.aufkleberAnzahl), {});
    for (int i = 0; i < bogen_.aufkleberAnzahl; ++i)
      if (Aufkleber[i].hatInhalt()) demoAusgang_[i] = storage::rohfelder(archivzeile(Aufkleber[i]).felder);
  }
  auftrag.vorlagenPfad.clear();
  // A template mode that found no label to apply to must not leak into the next document.
  auftrag.modus = Oeffnungsmodus::Normal;
}

}  // namespace varnelo::editor
