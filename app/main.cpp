// The label program.
#include "Anwendung.h"
#include "Befehlszeile.h"
#include "CKelvoApp.h"

int main(int argc, char** argv) {
  // Batch printing and --help run without a window.
  if (varnelo::app::istBefehlszeile(argc, argv)) return varnelo::app::befehlszeileAusfuehren(argc, argv);
  varnelo::app::Anwendung qt(argc, argv);
  varnelo::app::CKelvoApp app;
  if (!app.starten()) return 1;
  return qt.exec();
}
