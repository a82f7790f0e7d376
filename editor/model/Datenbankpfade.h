#pragma once
// The databases of a label type lie side by side in the brand folder: the format database
// "<Name>", its archive "D_<Name>" and its template database "V_<Name>".
#include <string>

namespace varnelo::editor {

std::string archivPfad(const std::string& formatDatei);
std::string vorlagenPfad(const std::string& formatDatei);
// The format database that belongs to a template (or archive) database: the file name
// without its first two characters.
std::string formatPfadAusVorlage(const std::string& vorlagenDatei);
// Labels of the demo sheet carry its file name "Demostart.mdb", exactly as it is installed.
bool istDemoDatei(const std::string& formatDatei);

}  // namespace varnelo::editor
