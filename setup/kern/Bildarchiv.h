#pragma once
// Extraction of the medium's picture archive (ZIP with traditional PKWARE encryption), read
// with libzip: Debian's minizip is built without decryption. Every folder and file it creates
// is logged.
#include <optional>
#include <string>

namespace varnelo::platform {
class Deinstallationsprotokoll;
}  // namespace varnelo::platform

namespace varnelo::setup {

// The entry name as a relative path with "/" ("\" separates folders too), or none when the
// name would leave the destination folder: an absolute path, a drive prefix ("C:") or a ".."
// component. Such entries are skipped, so that an archive never writes outside its folder.
std::optional<std::string> sichererEintragsPfad(const std::string& name);

// Extracts all entries in central-directory order below zielOrdner. Stops at the first entry
// that cannot be opened (wrong password, unknown method), read or written; skips an entry
// whose file cannot be created even after creating its folders. Files get the entry's DOS
// date and time as local time for their modification time. Returns the number of files
// written.
int entpackeArchiv(const std::string& archiv, const std::string& zielOrdner, const std::string& passwort,
                   platform::Deinstallationsprotokoll& protokoll);

}  // namespace varnelo::setup
