#pragma once
// Encoded codes kept for one print run: the check that warns about unreadable codes and the
// drawing of the same field take one encoding between them. Bounded by the memory its shapes
// take; the code least recently asked for goes first.
//
// A run that draws each page once (the batch print) lets a code go as soon as the drawings its
// checks noted are done, so that it holds no more than the codes of the page in hand; a print
// dialog keeps its codes for its preview and its print until it closes.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "editor/model/Strichcode.h"

namespace varnelo::editor {

class Codevorrat {
 public:
  enum class Dauer { BisGezeichnet, Behalten };
  // A page of codes takes well under a MiB; a window's print checks its whole group before
  // painting the first page, which this keeps for some thousands of codes.
  static constexpr std::size_t standardGrenze = std::size_t(64) << 20;
  explicit Codevorrat(Dauer dauer = Dauer::Behalten, std::size_t grenzeBytes = standardGrenze)
      : dauer_(dauer), grenze_(grenzeBytes) {}
  Codevorrat(const Codevorrat&) = delete;
  Codevorrat& operator=(const Codevorrat&) = delete;

  // For a check: the text encoded as the kind and options say (only when it is not kept
  // already), kept for the drawing of the same code to come.
  std::shared_ptr<const Codeergebnis> vormerken(const Codeangabe& angabe, const std::string& text);
  // For a drawing: the code as kept, else encoded (and kept by a store that keeps its codes).
  std::shared_ptr<const Codeergebnis> kodiere(const Codeangabe& angabe, const std::string& text);

  std::size_t bytes() const { return bytes_; }

 private:
  struct Eintrag {
    std::string schluessel;
    std::shared_ptr<const Codeergebnis> ergebnis;
    std::size_t bytes = 0;
    int offen = 0;  // drawings noted by checks and not done yet
  };
  using Stelle = std::list<Eintrag>::iterator;
  Stelle finde(const std::string& schluessel);
  void lege(std::string schluessel, std::shared_ptr<const Codeergebnis> ergebnis, int offen);

  Dauer dauer_;
  std::size_t grenze_;
  std::size_t bytes_ = 0;
  std::list<Eintrag> folge_;  // most recently asked for first
  std::unordered_map<std::string, std::list<Eintrag>::iterator> index_;
};

// The encoding for a field's code: through the store when there is one.
std::shared_ptr<const Codeergebnis> kodiere(Codevorrat* vorrat, const Codeangabe& angabe, const std::string& text);

}  // namespace varnelo::editor
