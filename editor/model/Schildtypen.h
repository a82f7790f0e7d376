#pragma once
// The label types (Bezeichnung) of a brand's catalogue as the dialogs list them: a brand
// without a catalogue simply has none, and an unreadable one shows the engine's error.
#include <string>
#include <vector>

namespace varnelo::editor {

std::vector<std::string> schildtypenDesKatalogs(const std::string& katalog);

}  // namespace varnelo::editor
