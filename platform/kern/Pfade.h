#pragma once
// Paths of the system. Folders carry a trailing "/" like the stored folder values do; stored
// relative folders may use "\" (older data) and are read with either separator.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace varnelo::platform {

// Executables carry no ".exe" here: "X.exe" of the installation data is the file "X".
std::string ausfuehrbarerDateiname(std::string_view windowsName);

// Folder of the running executable, with a trailing "/".
std::string programmOrdner();
// Tests may put the program folder elsewhere.
void setzeProgrammOrdner(std::string ordner);

bool istTrenner(char c);
// The part up to and including the last separator, and the part behind it.
std::string ordnerTeil(std::string_view pfad);
std::string dateiTeil(std::string_view pfad);
// Appends "/" when the text does not end with a separator; an empty text stays empty.
std::string mitTrenner(std::string ordner);
// A stored relative folder ("Kestra\") in native form ("Kestra/").
std::string nativerOrdner(std::string_view gespeichert);
bool istAbsolut(std::string_view pfad);

// The path itself when it exists; otherwise each missing component is looked up without
// regard to case ("KESTRA/Database.mdb" finds "Kestra/database.mdb"). Returns the input
// unchanged when nothing matches.
std::string findeOhneGrossKlein(const std::string& pfad);

bool dateiExistiert(const std::string& pfad);

// The entries of a folder sorted by name (none when it cannot be read), so that copies and
// logs of a tree come out in the same order on every run.
std::vector<std::filesystem::directory_entry> sortierteEintraege(const std::string& ordner);
bool ordnerExistiert(const std::string& pfad);

}  // namespace varnelo::platform
