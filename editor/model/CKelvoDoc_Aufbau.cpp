// The build of a document from the open request: geometry from the format database, contents
// from the archive or a template.
#include <QString>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "editor/model/Bildladen.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "editor/model/Feldattribute.h"
#include "editor/model/Feldinhalt.h"
#include "editor/model/Rueckfragen.h"
#include "editor/model/Schildaenderung.h"
#include "editor/model/Schriftliste.h"
#include "platform/kern/Millimeter.h"
#include "platform/kern/Pfade.h"
#include "storage/Archiv.h"
#include "storage/Datenbankfehler.h"
#include "storage/Formatdaten.h"

namespace varnelo::editor {
namespace {

// Database measures carry one decimal; the records hold whole millimetres, cut toward zero.
int mm(platform::Millimeter wert) { return wert.ganzeMillimeter(); }

void leseGeometrie(AufkleberEintrag& a, int i, int anzahl, const storage::Formatdaten& format,
                   const Textvorgaben& vorgaben) {
  storage::Aufkleberposition pos;
  format.position(i, pos);
  a.AufkleberAnzahl = anzahl;
  a.Nummer = i;
  a.X = mm(pos.x);
  a.Y = mm(pos.y);
  a.W = mm(pos.w);
  a.H = mm(pos.h);
  a.EckeW = a.EckeH = mm(pos.ecke);
  a.Reserviert1 = a.Reserviert2 = 0;
  a.FeldAnzahl = std::clamp(pos.feldAnzahl, 0, maxFelder);
  a.FormatName = format.bogen.name;
  a.FormatDatei = format.datei;
  a.alsNeuesSchild();
  for (int j = 0; j < a.FeldAnzahl; ++j) {
    storage::Feldbox box;
    format.feld(j, box);
    FeldEintrag& f = a.Felder[j];
    f = FeldEintrag{};
    f.Nummer = j;
    f.X = mm(box.x);
    f.Y = mm(box.y);
    f.W = mm(box.w);
    f.H = mm(box.h);
    f.Senkrecht = box.eigenschaften;
    f.Schrift = vorgaben.schrift;
    f.Farbe = vorgaben.farbe;
    f.Ausrichtung = vorgaben.ausrichtung;
  }
  a.LogoAnzahl = std::clamp(pos.logoAnzahl, 0, maxLogos);
  for (int k = 0; k < a.LogoAnzahl; ++k) {
    storage::Logobox box;
    format.logo(k, box);
    LogoEintrag& l = a.Logos[k];
    l = LogoEintrag{};
    l.Nummer = k;
    l.Sichtbar = 1;
    l.X = mm(box.x);
    l.Y = mm(box.y);
    l.W = mm(box.w);
    l.H = mm(box.h);
    l.Name = box.name;
  }
}

// Reads the stored row of a label, one open for all its fields. A record that cannot be read
// leaves its fields empty; that is no reason to bother the user.
bool leseZeile(const std::string& quelle, int position, const AufkleberEintrag& a,
               storage::Archivzeile& zeile, std::vector<bool>& gelesen) {
  try {
    if (leseArchivzeile(a, quelle, position, zeile, gelesen)) return true;
  } catch (const storage::Datenbankfehler&) {
  }
  zeile.felder.resize(static_cast<std::size_t>(a.genutzteFelder()));
  gelesen.assign(zeile.felder.size(), false);
  return false;
}

// The demo sheet stores into the archive of the matching Kestra label type. Returns the
// format database of that type, or an empty text when there is none.
std::string demoZiel(const std::string& datenVerzeichnis, const std::string& bogenName) {
  const std::string katalog = platform::findeOhneGrossKlein(datenVerzeichnis + "KESTRA/Database.mdb");
  std::string name;
  try {
    if (!storage::findeSchildtyp(katalog, bogenName, name)) return {};
  } catch (const storage::Datenbankfehler&) {
    return {};
  }
  return platform::findeOhneGrossKlein(platform::ordnerTeil(katalog) + name);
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
    const std::shared_ptr<const storage::Formatdaten> format = storage::formatdaten(bogen_.formatDatei);
    const storage::Bogendaten& bogen = format->bogen;
    bogenName = bogen.name;
    bogen_.breite = mm(bogen.breite);
    bogen_.hoehe = mm(bogen.hoehe);
    int n = std::clamp(bogen.aufkleberAnzahl, 0, maxAufkleber);
    int k = vorlage.empty() ? auftrag.anzahl : n;
    if (vorlagenDokument) n = 1;
    // Labels beyond the sheet are not in use; nothing is read for them.
    k = std::clamp(k, 0, n);

    for (int i = 0; i < n; ++i) {
      leseGeometrie(Aufkleber[i], i, n, *format, bogen_.vorgaben);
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
      for (int j = 0; j < a.FeldAnzahl; ++j) {
        FeldEintrag& f = a.Felder[j];
        storage::GespeichertesFeld& g = zeile.felder[j];
        if (auftrag.modus == Oeffnungsmodus::NeueVorlage) {
          a.IstVorlage = 1;
          g.attribute.ausrichtung = bogen_.vorgaben.ausrichtung;
          f.Ausrichtung = bogen_.vorgaben.ausrichtung;
          auftrag.modus = Oeffnungsmodus::Normal;
        }
        if (gelesen[j]) uebernehmeGespeichertesFeld(f, g);
      }
    }
    if (vorlagenAufnahme) vorlagenAufnahme->abschliessen();
  } catch (const storage::Datenbankfehler& fehler) {
    leeren();
    auftrag.vorlagenPfad.clear();
    auftrag.modus = Oeffnungsmodus::Normal;
    rueckfragen().formatUnlesbar(fehler);
    return;
  }

  if (p == zustand.datenVerzeichnis + "Demostart.mdb") {
    std::string ziel = demoZiel(zustand.datenVerzeichnis, bogenName);
    if (!ziel.empty()) {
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
  }
  auftrag.vorlagenPfad.clear();
  // A template mode that found no label to apply to must not leak into the next document.
  auftrag.modus = Oeffnungsmodus::Normal;
}

}  // namespace varnelo::editor
