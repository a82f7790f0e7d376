#pragma once
// The process-wide open request: which database the next document is built from, which
// archive positions fill its labels, and in which mode. The command that creates a document
// fills it; the document build consumes it.
#include <array>
#include <string>

namespace varnelo::editor {

enum class Oeffnungsmodus { Normal, NeueVorlage, VorlageOeffnen };

struct Oeffnungsauftrag {
  static constexpr int maxPositionen = 99;

  std::string formatDatei;                      // P: format database (for template documents the template database)
  std::array<int, maxPositionen> positionen{};  // archive positions, -1 = none
  int anzahl = 0;                               // K: number of labels to fill
  std::string vorlagenPfad;                     // T: when set, every label is filled from positionen[0] of T
  Oeffnungsmodus modus = Oeffnungsmodus::Normal;

  Oeffnungsauftrag() { zuruecksetzen(); }
  // All positions -1 and the template path empty.
  void zuruecksetzen() {
    positionen.fill(-1);
    vorlagenPfad.clear();
  }
};

}  // namespace varnelo::editor
