#include "editor/model/Codevorrat.h"

namespace varnelo::editor {
namespace {

std::size_t pfadBytes(const QPainterPath& pfad) {
  return static_cast<std::size_t>(pfad.elementCount()) * sizeof(QPainterPath::Element);
}

// What an entry holds on the heap, roughly: its shapes, texts and key.
std::size_t groesse(const Codeergebnis& ergebnis, const std::string& schluessel) {
  std::size_t bytes = sizeof(Codeergebnis) + 2 * schluessel.size() + 128;
  if (ergebnis.form) {
    bytes += pfadBytes(ergebnis.form->flaechen) + pfadBytes(ergebnis.form->unterlaengen);
    for (const Codeschrift& zeile : ergebnis.form->schrift)
      bytes += sizeof(Codeschrift) + static_cast<std::size_t>(zeile.text.size()) * sizeof(QChar);
  }
  return bytes + static_cast<std::size_t>(ergebnis.fehler.einsetzen.size()) * sizeof(QChar);
}

}  // namespace

std::shared_ptr<const Codeergebnis> Codevorrat::kodiere(const Codeangabe& angabe, const std::string& text) {
  std::string schluessel;
  schluessel.reserve(text.size() + 2);
  schluessel += static_cast<char>('0' + static_cast<int>(angabe.art));
  schluessel += angabe.stufe ? angabe.stufe : '-';
  schluessel += text;
  if (const auto gefunden = index_.find(schluessel); gefunden != index_.end()) {
    folge_.splice(folge_.begin(), folge_, gefunden->second);
    return gefunden->second->ergebnis;
  }
  auto ergebnis = std::make_shared<const Codeergebnis>(editor::kodiere(angabe, text));
  const std::size_t bytes = groesse(*ergebnis, schluessel);
  if (bytes > grenze_) return ergebnis;
  while (!folge_.empty() && bytes_ + bytes > grenze_) {
    bytes_ -= folge_.back().bytes;
    index_.erase(folge_.back().schluessel);
    folge_.pop_back();
  }
  folge_.push_front({schluessel, ergebnis, bytes});
  index_.emplace(std::move(schluessel), folge_.begin());
  bytes_ += bytes;
  return ergebnis;
}

std::shared_ptr<const Codeergebnis> kodiere(Codevorrat* vorrat, const Codeangabe& angabe, const std::string& text) {
  if (vorrat) return vorrat->kodiere(angabe, text);
  return std::make_shared<const Codeergebnis>(kodiere(angabe, text));
}

}  // namespace varnelo::editor
