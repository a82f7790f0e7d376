/*
 * Holds the one process-wide choice of who answers the document's questions.
 */
#include "editor/model/Rueckfragen.h"

#include "editor/model/Meldungsrueckfragen.h"

namespace varnelo::editor {
namespace {

Rueckfragen*& eingesetzt() {
  static Rueckfragen* antworten = nullptr;
  return antworten;
}

}  // namespace

Rueckfragen& rueckfragen() {
  static Meldungsrueckfragen meldungen;
  return eingesetzt() ? *eingesetzt() : meldungen;
}

// Just the pointer is kept: the answers must live until another call replaces them.
void setzeRueckfragen(Rueckfragen* antworten) { eingesetzt() = antworten; }

}  // namespace varnelo::editor
