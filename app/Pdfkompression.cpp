// The compression of the PDF pages, linked into the batch print and the window program alike
// (a printer gets its job as a PDF too). Qt's PDF engine compresses every page's content at
// zlib's default level and has no setting for it. A label sheet's content is a long list of
// glyph positions, and at the default level compressing it took a quarter of a long batch print
// and more than a third of a print from the window; level 3 takes a third of that time for a
// file about 7% larger.
//
// The engine starts each stream with zlib's deflateInit. A program that links this file defines
// that entry point itself, which the dynamic linker prefers to the library's for every caller
// in the process; it is exactly zlib's own (deflateInit2 with the default window, memory and
// strategy), only the default level is replaced. A level a caller names is kept.
#include <zlib.h>

namespace {
constexpr int seitenStufe = 3;
constexpr int speicherStufe = 8;  // zlib's default memory level
}  // namespace

extern "C" int deflateInit_(z_streamp strom, int stufe, const char* version, int groesse) {
  if (stufe == Z_DEFAULT_COMPRESSION) stufe = seitenStufe;
  return deflateInit2_(strom, stufe, Z_DEFLATED, MAX_WBITS, speicherStufe, Z_DEFAULT_STRATEGY, version, groesse);
}
