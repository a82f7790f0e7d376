/*
 * Records edits to labels as steps that can be undone. An Aenderungsaufnahme copies the chosen
 * parts when it is constructed, the caller then edits the document directly, and abschliessen
 * copies the parts again, keeps the pairs that differ and pushes them as a Schildaenderung. That
 * command swaps between the two states through setze, which also handles the archive row a label
 * belongs to. The lists of states before and after run in parallel, so one index means the same
 * part in both.
 */
#include "editor/model/Schildaenderung.h"

#include <algorithm>

#include "editor/model/CKelvoDoc.h"

namespace varnelo::editor {
namespace {

// The field's number and box are not compared, so a difference in these alone does not count as a
// change.
bool gleich(const FeldEintrag& a, const FeldEintrag& b) {
  // A picture counts as the same while both hold the same image data (copies share it).
  return a.Typ == b.Typ && a.Drehung == b.Drehung && a.JahrKurz == b.JahrKurz && a.Ausrichtung == b.Ausrichtung &&
         a.Senkrecht == b.Senkrecht && a.Serie == b.Serie && a.Text == b.Text && a.Schrift == b.Schrift &&
         a.Farbe == b.Farbe && a.BildDaten.cacheKey() == b.BildDaten.cacheKey() && a.BildBreite == b.BildBreite &&
         a.BildHoehe == b.BildHoehe && a.Code == b.Code;
}

bool gleicheZeile(const Schildzustand& a, const Schildzustand& b) {
  return a.archivNummer == b.archivNummer && a.archivKennung == b.archivKennung && a.archivStand == b.archivStand;
}

bool gleicheFelder(const Schildzustand& a, const Schildzustand& b) {
  return std::equal(a.felder.begin(), a.felder.end(), b.felder.begin(), b.felder.end(),
                    [](const FeldEintrag& x, const FeldEintrag& y) { return gleich(x, y); });
}

// The fields of a part: [erstes, ende).
std::pair<int, int> felderDes(const AufkleberEintrag& a, int feld) {
  // With 5 fields in use, feld 3 gives [3, 4) and a negative feld the whole label, [0, 5).
  if (feld >= 0) return {feld, std::min(feld + 1, a.genutzteFelder())};
  return {0, a.genutzteFelder()};
}

}  // namespace

std::vector<Schildausschnitt> alleSchilder(const CKelvoDoc& dokument) {
  std::vector<Schildausschnitt> alle;
  const int anzahl = std::min(dokument.bogen().aufkleberAnzahl, maxAufkleber);
  for (int i = 0; i < anzahl; ++i) alle.push_back({i, -1});
  return alle;
}

Schildaenderung::Schildaenderung(CKelvoDoc& dokument, const QString& name, std::vector<Schildzustand> vorher,
                                 std::vector<Schildzustand> nachher, std::optional<Textvorgaben> vorgabenVorher,
                                 std::optional<Textvorgaben> vorgabenNachher, bool zeileBleibt)
    : QUndoCommand(name),
      dokument_(dokument),
      vorher_(std::move(vorher)),
      nachher_(std::move(nachher)),
      vorgabenVorher_(std::move(vorgabenVorher)),
      vorgabenNachher_(std::move(vorgabenNachher)) {
  // Decided once, on construction, because setze later overwrites the row data in both lists. With
  // zeileBleibt no part counts as having changed its row.
  for (std::size_t n = 0; n < vorher_.size(); ++n)
    zeileGewechselt_.push_back(!zeileBleibt && !gleicheZeile(vorher_[n], nachher_[n]));
}

void Schildaenderung::setze(const std::vector<Schildzustand>& ziel, std::vector<Schildzustand>& verlassen,
                            const std::optional<Textvorgaben>& vorgaben) {
  for (std::size_t n = 0; n < ziel.size(); ++n) {
    const Schildzustand& z = ziel[n];
    AufkleberEintrag& a = dokument_.Aufkleber[z.ausschnitt.schild];
    // The label may have been stored since the step was made, so its present row is noted in the
    // state being left before it is replaced. Going back to that state then brings the latest
    // identity and stand.
    if (zeileGewechselt_[n]) {
      verlassen[n].archivNummer = a.ArchivNummer;
      verlassen[n].archivKennung = a.ArchivKennung;
      verlassen[n].archivStand = a.ArchivStand;
    }
    const auto [erstes, ende] = felderDes(a, z.ausschnitt.feld);
    // Stops at the shorter of the label's fields in use and the fields kept.
    for (int j = erstes; j < ende && j - erstes < static_cast<int>(z.felder.size()); ++j)
      a.Felder[j] = z.felder[j - erstes];
    // Where the edit did not change the row, the label keeps the one it has now: a text changed
    // from "A" to "B" and then stored goes back to "A", but still belongs to the row it was stored
    // in.
    if (zeileGewechselt_[n]) {
      a.ArchivNummer = z.archivNummer;
      a.ArchivKennung = z.archivKennung;
      a.ArchivStand = z.archivStand;
    }
  }
  if (vorgaben) dokument_.bogen().vorgaben = *vorgaben;
}

void Schildaenderung::undo() {
  // The identities are gathered before setze, which may replace them in the labels.
  std::vector<long long> zeilen;
  for (const Schildzustand& z : nachher_) zeilen.push_back(dokument_.Aufkleber[z.ausschnitt.schild].ArchivKennung);
  setze(vorher_, nachher_, vorgabenVorher_);
  // A row the label loses by the undo (to the state redo would bring back, or with its text)
  // belongs to the state undone.
  for (std::size_t n = 0; n < nachher_.size(); ++n) {
    const AufkleberEintrag& a = dokument_.Aufkleber[nachher_[n].ausschnitt.schild];
    // Zero means no row. If the edit brought a label from no row to identity 7, undo sets it back
    // to 0 and 7 is reported; it is also reported when the label keeps 7 but has lost its
    // contents.
    if (zeilen[n] != 0 && (a.ArchivKennung != zeilen[n] || !a.hatInhalt())) dokument_.zeileZurueckgenommen(zeilen[n]);
  }
}

void Schildaenderung::redo() {
  // Pushing a command onto the undo stack calls redo at once, but the document already holds the
  // edited state. Only later calls have something to bring back.
  if (erstesRedo_) {
    erstesRedo_ = false;
    return;
  }
  setze(nachher_, vorher_, vorgabenNachher_);
}

Aenderungsaufnahme::Aenderungsaufnahme(CKelvoDoc& dokument, const char* name, std::vector<Schildausschnitt> ausschnitte,
                                       bool mitVorgaben, bool zeileBleibt)
    : dokument_(dokument),
      name_(QString::fromUtf8(name)),
      ausschnitte_(std::move(ausschnitte)),
      zeileBleibt_(zeileBleibt) {
  const int anzahl = std::min(dokument_.bogen().aufkleberAnzahl, maxAufkleber);
  // Has to come before the first copy, since aufnehmen indexes labels and fields unchecked. A
  // negative feld passes, as it stands for the whole label.
  std::erase_if(ausschnitte_, [&](const Schildausschnitt& s) {
    return s.schild < 0 || s.schild >= anzahl || s.feld >= dokument_.Aufkleber[s.schild].genutzteFelder();
  });
  vorher_ = aufnehmen();
  if (mitVorgaben) vorgaben_ = dokument_.bogen().vorgaben;
}

// Runs once before and once after the edit over the same list of parts, which is what lets
// abschliessen compare the results by index.
std::vector<Schildzustand> Aenderungsaufnahme::aufnehmen() const {
  std::vector<Schildzustand> zustand;
  zustand.reserve(ausschnitte_.size());
  for (const Schildausschnitt& s : ausschnitte_) {
    const AufkleberEintrag& a = dokument_.Aufkleber[s.schild];
    const auto [erstes, ende] = felderDes(a, s.feld);
    zustand.push_back({s, std::vector<FeldEintrag>(a.Felder.begin() + erstes, a.Felder.begin() + ende), a.ArchivNummer,
                       a.ArchivKennung, a.ArchivStand});
  }
  return zustand;
}

bool Aenderungsaufnahme::abschliessen() {
  // Only the first call can add a step; later ones return false, as the earlier states may have
  // been moved away by then.
  if (abgeschlossen_) return false;
  abgeschlossen_ = true;
  std::vector<Schildzustand> nachher = aufnehmen();
  const bool vorgabenGeaendert = vorgaben_ && !(*vorgaben_ == dokument_.bogen().vorgaben);
  // Only the parts that changed are kept: undoing a font set on the whole sheet must not put
  // back labels that were never touched, and costs nothing for them.
  std::vector<Schildzustand> alt, neu;
  for (std::size_t n = 0; n < nachher.size(); ++n) {
    // If one of three labels was edited, alt and neu end up with one entry each.
    if (gleicheFelder(vorher_[n], nachher[n]) && (zeileBleibt_ || gleicheZeile(vorher_[n], nachher[n]))) continue;
    alt.push_back(std::move(vorher_[n]));
    neu.push_back(std::move(nachher[n]));
  }
  // An edit that left all as it was adds no empty step to the history.
  if (alt.empty() && !vorgabenGeaendert) return false;
  std::optional<Textvorgaben> vorgabenNachher;
  if (vorgabenGeaendert) vorgabenNachher = dokument_.bogen().vorgaben;
  // The undo stack takes ownership of the command. The text defaults go along only if they
  // changed, so that undoing otherwise leaves the present ones alone.
  dokument_.verlauf().push(new Schildaenderung(dokument_, name_, std::move(alt), std::move(neu),
                                               vorgabenGeaendert ? vorgaben_ : std::nullopt, vorgabenNachher,
                                               zeileBleibt_));
  return true;
}

}  // namespace varnelo::editor
