#pragma once
// The group names of the data directory ("Gruppen.ini", section Eintrag: Anzahl and the keys
// 1..N) and the group text of a label (each name followed by ";").
#include <string>
#include <vector>

namespace varnelo::archive {

// Data directory + "Gruppen.ini", found in any letter case.
std::string gruppenDatei(const std::string& datenVerzeichnis);

// Anzahl (missing: 0), then keys 1..N in order, each read up to 254 characters.
std::vector<std::string> leseGruppendatei(const std::string& datei);
// Writes Anzahl and the keys 1..N in one new file that replaces the old one, so that another
// workstation reading at the same moment sees either list whole. Keys above N stay. False
// when the file cannot be written.
bool schreibeGruppendatei(const std::string& datei, const std::vector<std::string>& namen);

// Each name runs up to the next ";"; a trailing name without ";" is dropped, and a text that
// begins with ";" ends the split.
std::vector<std::string> teileGruppentext(const std::string& text);
std::string gruppentext(const std::vector<std::string>& namen);

}  // namespace varnelo::archive
