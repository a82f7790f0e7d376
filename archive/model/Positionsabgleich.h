#pragma once
// Row positions shift when a stored label is deleted. Open documents that store into the
// same archive must follow, or their next store would overwrite another label's row.
#include <string>

namespace varnelo::editor {
class CKelvoDoc;
}  // namespace varnelo::editor

namespace varnelo::archive {

// After row `position` of `archivDatei` was deleted: the document's label that owned it
// becomes a new label (-1), labels behind it move one row forward.
void nachLoeschen(editor::CKelvoDoc& dokument, const std::string& archivDatei, int position);

}  // namespace varnelo::archive
