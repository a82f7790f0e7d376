#pragma once
// Parts of the program that pull in large libraries (the picture decoder with GraphicsMagick,
// the CUPS queries) are libraries of their own, loaded the first time a run needs them: a batch
// print of text labels or --help loads neither. They lie beside the program; in the build, the
// run path names the folder where they are made.

namespace varnelo::platform {

extern const char* const bilddecoderBibliothek;  // libvarnelo_bilddecoder.so
extern const char* const cupsBibliothek;         // libvarnelo_cups.so

// The function `name` of the library, loaded once per process; nullptr when the library or the
// function cannot be found (said once on the standard error output).
void* nachgeladen(const char* bibliothek, const char* name);

}  // namespace varnelo::platform
