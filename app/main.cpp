// The label program's window. The front end (app/start) starts it for calls without options;
// the command line is the batch print program's (app/stapel).
#include "Anwendung.h"
#include "CKelvoApp.h"

int main(int argc, char** argv) {
  varnelo::app::Anwendung qt(argc, argv);
  varnelo::app::CKelvoApp app;
  if (!app.starten()) return 1;
  return qt.exec();
}
