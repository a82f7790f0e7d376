/*
 * Keeps encoded codes in a list ordered by last use, an index from key to list place, and a
 * running sum of their estimated bytes; the three must change together. A check calls vormerken,
 * which finds or encodes the code and raises its count of open drawings. The drawing then calls
 * kodiere, which takes the kept result and, under BisGezeichnet, lowers that count and drops the
 * entry at zero.
 */
#include "editor/model/Codevorrat.h"

namespace varnelo::editor {
namespace {

std::size_t pfadBytes(const QPainterPath& pfad) {
  return static_cast<std::size_t>(pfad.elementCount()) * sizeof(QPainterPath::Element);
}

// What an entry holds on the heap, roughly: its shapes, texts and key.
std::size_t groesse(const Codeergebnis& ergebnis, const std::string& schluessel) {
  // The key counts twice because the list entry and the index each hold a copy.
  std::size_t bytes = sizeof(Codeergebnis) + 2 * schluessel.size() + 128;
  if (ergebnis.form) {
    bytes += pfadBytes(ergebnis.form->flaechen) + pfadBytes(ergebnis.form->unterlaengen);
    for (const Codeschrift& zeile : ergebnis.form->schrift)
      bytes += sizeof(Codeschrift) + static_cast<std::size_t>(zeile.text.size()) * sizeof(QChar);
  }
  return bytes + static_cast<std::size_t>(ergebnis.fehler.einsetzen.size()) * sizeof(QChar);
}

std::string schluesselVon(const Codeangabe& angabe, const std::string& text) {
  std::string schluessel;
  schluessel.reserve(text.size() + 2);
  // Two characters always stand before the text, so kind and level cannot run into it: kind value
  // 1 without a level and the text "ABC" give "1-ABC".
  schluessel += static_cast<char>('0' + static_cast<int>(angabe.art));
  schluessel += angabe.stufe ? angabe.stufe : '-';
  schluessel += text;
  return schluessel;
}

}  // namespace

Codevorrat::Stelle Codevorrat::finde(const std::string& schluessel) {
  const auto gefunden = index_.find(schluessel);
  if (gefunden == index_.end()) return folge_.end();
  // Splicing moves the node without invalidating iterators, so the index needs no update.
  folge_.splice(folge_.begin(), folge_, gefunden->second);
  return gefunden->second;
}

void Codevorrat::lege(std::string schluessel, std::shared_ptr<const Codeergebnis> ergebnis, int offen) {
  const std::size_t bytes = groesse(*ergebnis, schluessel);
  // A code larger than the whole limit would push out every other entry and still not fit.
  if (bytes > grenze_) return;
  while (!folge_.empty() && bytes_ + bytes > grenze_) {
    bytes_ -= folge_.back().bytes;
    // The index goes first, since the key is read from the entry about to be removed.
    index_.erase(folge_.back().schluessel);
    folge_.pop_back();
  }
  folge_.push_front({schluessel, std::move(ergebnis), bytes, offen});
  // The entry above took a copy of the key, so it may be moved only here. The key must be new,
  // which both callers make sure of through finde.
  index_.emplace(std::move(schluessel), folge_.begin());
  bytes_ += bytes;
}

std::shared_ptr<const Codeergebnis> Codevorrat::vormerken(const Codeangabe& angabe, const std::string& text) {
  std::string schluessel = schluesselVon(angabe, text);
  if (const Stelle s = finde(schluessel); s != folge_.end()) {
    ++s->offen;
    return s->ergebnis;
  }
  auto ergebnis = std::make_shared<const Codeergebnis>(editor::kodiere(angabe, text));
  lege(std::move(schluessel), ergebnis, 1);
  return ergebnis;
}

std::shared_ptr<const Codeergebnis> Codevorrat::kodiere(const Codeangabe& angabe, const std::string& text) {
  std::string schluessel = schluesselVon(angabe, text);
  if (const Stelle s = finde(schluessel); s != folge_.end()) {
    std::shared_ptr<const Codeergebnis> ergebnis = s->ergebnis;
    // Two checks of one code leave offen at 2; the first drawing lowers it to 1, the second to 0
    // and the entry goes. The pointer copied above keeps the result alive for the caller.
    if (dauer_ == Dauer::BisGezeichnet && --s->offen <= 0) {
      bytes_ -= s->bytes;
      index_.erase(s->schluessel);
      folge_.erase(s);
    }
    return ergebnis;
  }
  auto ergebnis = std::make_shared<const Codeergebnis>(editor::kodiere(angabe, text));
  if (dauer_ == Dauer::Behalten) lege(std::move(schluessel), ergebnis, 0);
  return ergebnis;
}

std::shared_ptr<const Codeergebnis> kodiere(Codevorrat* vorrat, const Codeangabe& angabe, const std::string& text) {
  if (vorrat) return vorrat->kodiere(angabe, text);
  return std::make_shared<const Codeergebnis>(kodiere(angabe, text));
}

}  // namespace varnelo::editor
