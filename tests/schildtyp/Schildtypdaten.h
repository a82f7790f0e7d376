#pragma once
// What the label-type tests share: a data directory with one installed brand and type, and the
// real batch print of a type into a PDF file.
#include <QString>
#include <string>

namespace varnelo::test {

// Brand "Probe" (folder Probe/) with the installed type "Probe Dreier" (Probe/T3.mdb).
void legeProbemarkeAn(const std::string& verzeichnis);

// The batch print program's exit code; its standard error in `fehler`.
int druckeStapel(const std::string& verzeichnis, const std::string& marke, const std::string& typ,
                 const std::string& pdf, QString& fehler);

}  // namespace varnelo::test
