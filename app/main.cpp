// The label program.
#include "Anwendung.h"
#include "Befehlszeile.h"
#include "CKelvoApp.h"

int main(int argc, char** argv) {
  // Batch printing and --help run without a window.
  if (varnelo::istBefehlszeile(argc, argv)) return varnelo::befehlszeileAusfuehren(argc, argv);
  varnelo::Anwendung qt(argc, argv);
  varnelo::CKelvoApp app;
  if (!app.starten()) return 1;
  return qt.exec();
}
