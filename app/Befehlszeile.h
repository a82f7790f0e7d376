#pragma once
// The command line of the label program: batch printing into a PDF file without a window
// (--print-pdf ...) and --help. Without any argument the program starts as usual.
namespace varnelo::app {

// True when the arguments ask for the command line rather than the program window.
bool istBefehlszeile(int argc, char** argv);
// Runs the command line and returns the exit code: 0 done, 1 a data problem, 2 a wrong call.
int befehlszeileAusfuehren(int argc, char** argv);

}  // namespace varnelo::app
