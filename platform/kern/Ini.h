#pragma once
// Settings files in INI format, read and written key by key without caching, with the rules
// of the Windows profile functions: sections and keys compared without regard to case,
// values cut to the caller's buffer size, numbers read as a decimal prefix, writing creates
// file, section and key. File names are absolute or relative to the program folder.
//
// Parsing and writing use SimpleIni (Debian libsimpleini-dev), whose case-insensitive
// variant matches those comparison rules; values are kept as UTF-8 text.
#include <string>
#include <utility>
#include <vector>

namespace varnelo::platform {

// Buffer sizes of the callers: 255 characters for most keys, 512 for the help-file keys.
constexpr int iniPuffer = 255;
constexpr int iniPufferHilfe = 512;

std::string iniDateiPfad(const std::string& datei);

// At most puffer - 1 characters of the value (or of the default) are returned.
std::string iniLesen(const std::string& abschnitt, const std::string& schluessel, const std::string& vorgabe,
                     int puffer, const std::string& datei);
// A value that names a path, a server or a password is never cut: it is read whole, and its
// reader refuses it with iniZuLang's message when it is longer than its buffer holds.
std::string iniLesenGanz(const std::string& abschnitt, const std::string& schluessel, const std::string& vorgabe,
                         const std::string& datei);
// The German message for a value longer than puffer - 1 characters; empty when it fits.
std::string iniZuLang(const std::string& abschnitt, const std::string& schluessel, const std::string& wert, int puffer,
                      const std::string& datei);
// The key read as a decimal integer prefix; the default when the key is missing.
long iniLesenZahl(const std::string& abschnitt, const std::string& schluessel, long vorgabe, const std::string& datei);
// Every key of one section with its value (cut like iniLesen), in the order of the file, in
// one read: for walking a section whose keys a damaged file may claim to be millions.
std::vector<std::pair<std::string, std::string>> iniAbschnittLesen(const std::string& abschnitt, int puffer,
                                                                   const std::string& datei);
// False when the file cannot be written; callers of the label program ignore that.
bool iniSchreiben(const std::string& abschnitt, const std::string& schluessel, const std::string& wert,
                  const std::string& datei);
// Several keys of one section in one write: a reader at the same moment sees either the old
// file or the new one, never a part of the keys changed.
bool iniSchreiben(const std::string& abschnitt, const std::vector<std::pair<std::string, std::string>>& werte,
                  const std::string& datei);

}  // namespace varnelo::platform
