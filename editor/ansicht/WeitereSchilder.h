#pragma once
// "Weitere Schilder dieses Types erstellen": a further sheet of the active sheet's label type,
// pre-filled like it: the same pictures, year and register fields, "Neu" in every text that
// was filled, and every label a new label.
#include <QString>
#include <functional>

namespace varnelo::editor {

class CKelvoView;

// neuesDokument creates, builds and shows a document of the current open request with the
// given title. Returns the new view, or nullptr when the label type was not found (or the
// active sheet could not be stored).
CKelvoView* weitereSchilderErstellen(CKelvoView& aktiv,
                                     const std::function<CKelvoView*(const QString&)>& neuesDokument);

}  // namespace varnelo::editor
