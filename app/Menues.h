#pragma once
// Menus 128 (no document open) and 129 (a document open) and tool bar 128, as the command
// table (Befehlstabelle.h) gives them: the frame builds its bars from these lists.
#include <QString>
#include <vector>

namespace varnelo::app {

struct Menueeintrag {
  enum class Art { Befehl, Trenner, Untermenue, Fensterliste };
  Art art = Art::Befehl;
  int befehl = 0;
  QString text;
  std::vector<Menueeintrag> eintraege;  // of a sub-menu
};

const std::vector<Menueeintrag>& menue128();
const std::vector<Menueeintrag>& menue129();

// Tool bar 128: command numbers in order, 0 = separator.
const std::vector<int>& symbolleiste128();

}  // namespace varnelo::app
