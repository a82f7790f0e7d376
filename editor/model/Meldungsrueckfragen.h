#pragma once
// The document's questions as the label program asks them: each one a message of the string
// table through the message service (message boxes in the program, a recorder in tests).
#include "editor/model/Rueckfragen.h"

namespace varnelo::editor {

class Meldungsrueckfragen : public Rueckfragen {
 public:
  bool demoSpeichern() override;
  bool vorDemSchliessenSpeichern() override;
  Fassung andereFassung(int schild, const QString& text) override;
  void formatUnlesbar(const std::exception& fehler) override;
  void speicherfehler(const std::exception& fehler) override;
};

}  // namespace varnelo::editor
