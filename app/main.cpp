// The label program.
#include "Anwendung.h"
#include "CKelvoApp.h"

int main(int argc, char** argv) {
  varnelo::Anwendung qt(argc, argv);
  varnelo::CKelvoApp app;
  if (!app.starten()) return 1;
  return qt.exec();
}
