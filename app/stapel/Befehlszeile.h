#pragma once
// The command line of the label program: batch printing into a PDF file without a window
// (--print-pdf ...), labels from a list stored into the archive (--import-liste ...), the
// archive moves (--archiv-auf-server, --archiv-in-dateien) and --help. The front end hands it
// every call that starts with an option (istBefehlszeile, app/start/Hilfeoption.h).
namespace varnelo::app {

// Runs the command line and returns the exit code: 0 done, 1 a data problem, 2 a wrong call.
int befehlszeileAusfuehren(int argc, char** argv);

}  // namespace varnelo::app
