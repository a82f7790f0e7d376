/*
 * Sets up a data directory with one brand and one label type, and prints a type's labels by
 * starting the real program, so that a test judges the exit code, the error text and the PDF file.
 * File names are joined to the directory with a plain +, so it has to end in a slash.
 */
#include "Schildtypdaten.h"

#include <QProcess>
#include <filesystem>

#include "Druckdaten.h"

namespace varnelo::test {

void legeProbemarkeAn(const std::string& verzeichnis) {
  legeMarkenAn(verzeichnis + "Marken.mdb", {{"Probe", "Probe\\", "Schilder zur Probe"}});
  std::filesystem::create_directories(verzeichnis + "Probe");
  legeKatalogAn(verzeichnis + "Probe/Database.mdb", {{"T3.mdb", "Probe Dreier"}});
  legeFormatAn(verzeichnis + "Probe/T3.mdb", gitterFormat("Probe Dreier", 3, 1));
  legeArchivAn(verzeichnis + "Probe/D_T3.mdb", 3);
}

int druckeStapel(const std::string& verzeichnis, const std::string& marke, const std::string& typ,
                 const std::string& pdf, QString& fehler) {
  QProcess p;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("VARNELO_COMPUTERNAME"), QStringLiteral("testpc"));
  p.setProcessEnvironment(umgebung);
  p.start(QStringLiteral(VARNELO_PROGRAMM),
          {QStringLiteral("--print-pdf"), QString::fromStdString(pdf), QStringLiteral("--brand"),
           QString::fromStdString(marke), QStringLiteral("--type"), QString::fromStdString(typ),
           QStringLiteral("--data"), QString::fromStdString(verzeichnis)});
  // After 60 seconds the call gives up with -1; the QProcess destructor then kills the program if
  // it is still running.
  if (!p.waitForFinished(60000)) {
    fehler = QStringLiteral("Der Stapeldruck endet nicht.");
    return -1;
  }
  fehler = QString::fromUtf8(p.readAllStandardError());
  return p.exitCode();
}

}  // namespace varnelo::test
