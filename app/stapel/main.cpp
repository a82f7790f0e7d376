// The batch print program: the label program's command line without a window. It links the
// document model and the printing core only, so that it starts without the widget libraries,
// on a server without a display as on a desktop.
#include <malloc.h>

#include "app/stapel/Befehlszeile.h"

int main(int argc, char** argv) {
  // Every page of a PDF allocates and frees its compressor's buffers (a quarter of a MiB) and
  // its content; by default the heap returns that memory to the system after each page and
  // faults it in again for the next. Kept, it costs a few MiB once instead.
  mallopt(M_TRIM_THRESHOLD, 16 << 20);
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  return varnelo::app::befehlszeileAusfuehren(argc, argv);
}
