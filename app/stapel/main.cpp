// The batch print program: the label program's command line without a window. It links the
// document model and the printing core only, so that it starts without the widget libraries,
// on a server without a display as on a desktop.
#include "app/stapel/Befehlszeile.h"

int main(int argc, char** argv) { return varnelo::app::befehlszeileAusfuehren(argc, argv); }
