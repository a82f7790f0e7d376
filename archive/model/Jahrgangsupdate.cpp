#include "archive/model/Jahrgangsupdate.h"

#include <map>

#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "editor/model/Feldinhalt.h"
#include "editor/model/Schildaenderung.h"
#include "platform/kern/Pfade.h"
#include "schildtyp/model/Gelesenerschildtyp.h"
#include "storage/Archivablage.h"

namespace varnelo::archive {
namespace {

bool hatJahreszahl(const editor::AufkleberEintrag& a) {
  for (int j = 0; j < a.genutzteFelder(); ++j)
    if (a.Felder[static_cast<std::size_t>(j)].Typ == editor::FeldTyp::Jahreszahl) return true;
  return false;
}

}  // namespace

void aktualisiereJahreszahlen(const std::vector<Markierung>& zeilen, const Jahresaenderung& aenderung) {
  std::map<std::string, int> felder;  // per format database: Feld_Anzahl of its first label
  for (const Markierung& z : zeilen) {
    auto [it, neu] = felder.try_emplace(z.formatDatei, 0);
    if (neu) {
      const std::shared_ptr<const schildtyp::Schildtyp> typ = schildtyp::gelesenerSchildtyp(z.formatDatei);
      if (!typ->aufkleber.empty()) it->second = static_cast<int>(typ->felder.size());
    }
    const std::string archiv = platform::findeOhneGrossKlein(editor::archivPfad(z.formatDatei));
    storage::archivablage(archiv).aktualisiereJahreszahl(archiv, z.position, it->second, aenderung.setzen,
                                                         aenderung.jahr);
  }
}

int ladeJahreszahlSchilderNeu(editor::CKelvoDoc& dokument) {
  int geladen = 0;
  const int anzahl = std::min(dokument.aufkleberAnzahl(), editor::maxAufkleber);
  // A step of the document's history: undo shows the years as they were (a later store writes
  // them back), while the labels keep the rows as the update left them.
  editor::Aenderungsaufnahme aufnahme(dokument, editor::aenderung::Jahreszahlenupdate, editor::alleSchilder(dokument),
                                      false, true);
  for (int i = 0; i < anzahl; ++i) {
    editor::AufkleberEintrag& a = dokument.Aufkleber[static_cast<std::size_t>(i)];
    if (a.IstVorlage || a.ArchivNummer < 0 || !hatJahreszahl(a)) continue;
    // The archive the document stores into: for the demo sheet that is the archive of the
    // matching label type, not the one beside Demostart.mdb.
    if (ladeAufkleberAusArchiv(a, dokument.bogen().archivDatei, a.ArchivNummer)) ++geladen;
  }
  aufnahme.abschliessen();
  return geladen;
}

}  // namespace varnelo::archive
