#pragma once
// Encoded codes kept for one print run: the check that warns about unreadable codes and the
// drawing of the same field take one encoding between them. Bounded by the memory its shapes
// take; the code least recently asked for goes first.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "editor/model/Strichcode.h"

namespace varnelo::editor {

class Codevorrat {
 public:
  // A page of codes takes well under a MiB; a window's print checks its whole group before
  // painting the first page, which this keeps for some thousands of codes.
  static constexpr std::size_t standardGrenze = std::size_t(64) << 20;
  explicit Codevorrat(std::size_t grenzeBytes = standardGrenze) : grenze_(grenzeBytes) {}
  Codevorrat(const Codevorrat&) = delete;
  Codevorrat& operator=(const Codevorrat&) = delete;

  // The text encoded as the kind and options say, encoded only when it is not kept already.
  std::shared_ptr<const Codeergebnis> kodiere(const Codeangabe& angabe, const std::string& text);

  std::size_t bytes() const { return bytes_; }

 private:
  struct Eintrag {
    std::string schluessel;
    std::shared_ptr<const Codeergebnis> ergebnis;
    std::size_t bytes = 0;
  };
  std::size_t grenze_;
  std::size_t bytes_ = 0;
  std::list<Eintrag> folge_;  // most recently asked for first
  std::unordered_map<std::string, std::list<Eintrag>::iterator> index_;
};

// The encoding for a field's code: through the store when there is one.
std::shared_ptr<const Codeergebnis> kodiere(Codevorrat* vorrat, const Codeangabe& angabe, const std::string& text);

}  // namespace varnelo::editor
