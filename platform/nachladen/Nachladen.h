#pragma once
// Parts of the program that pull in large libraries (the picture decoder with GraphicsMagick,
// the CUPS queries, the archive on a PostgreSQL server with libpqxx) are libraries of their own, loaded the first time a run needs them: a batch
// print of text labels or --help loads neither. They lie beside the program; in the build, the
// run path names the folder where they are made. The package only recommends the libraries
// they need, so that a server without pictures or printers goes without them: a module that
// cannot be loaded is said once, in German, with what the user goes without.
#include <functional>
#include <string>

namespace varnelo::platform {

extern const char* const bilddecoderBibliothek;  // libvarnelo_bilddecoder.so
extern const char* const cupsBibliothek;         // libvarnelo_cups.so
extern const char* const serverablageBibliothek;  // libvarnelo_serverablage.so

// The function `name` of the library, loaded once per process; nullptr when the library or the
// function cannot be found (told once through the report below).
void* nachgeladen(const char* bibliothek, const char* name);

// The German text for a module that cannot be loaded: what goes missing, and the loader's
// reason (which names the missing library).
std::string nachlademeldung(const char* bibliothek, const std::string& grund);

// Where that text goes: by default the standard error output; the window program shows it in a
// message box. Set before the first module is loaded.
void setzeNachlademelder(std::function<void(const std::string&)> melder);

}  // namespace varnelo::platform
