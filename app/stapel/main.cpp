// The batch print program: the label program's command line without a window. It links the
// document model and the printing core only, so that it starts without the widget libraries,
// on a server without a display as on a desktop.
#include <malloc.h>

#include <cstdio>
#include <new>

#include "app/stapel/Befehlszeile.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"

int main(int argc, char** argv) {
  // Every page of a PDF allocates and frees its compressor's buffers (a quarter of a MiB) and
  // its content; by default the heap returns that memory to the system after each page and
  // faults it in again for the next. Kept, it costs a few MiB once instead.
  mallopt(M_TRIM_THRESHOLD, 16 << 20);
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  // A list or an archive larger than the memory ends with a message, never with an abort; what
  // was begun is rolled back or removed as the objects go.
  try {
    return varnelo::app::befehlszeileAusfuehren(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fprintf(
        stderr, "%s\n",
        varnelo::platform::zeichenkette(varnelo::platform::textnummer::SpeicherReichtNicht).toUtf8().constData());
    return 1;
  }
}
