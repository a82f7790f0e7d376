#pragma once
// A whole run of one of the program's command lines, as a script on this computer ("testpc")
// makes it: its exit code and what it wrote.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace varnelo::test {

struct Programmlauf {
  int code = -1;
  QString ausgabe, fehler;
};

inline Programmlauf laufeProgramm(const QString& programm, const QStringList& argumente, int frist = 60000) {
  QProcess p;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("VARNELO_COMPUTERNAME"), QStringLiteral("testpc"));
  p.setProcessEnvironment(umgebung);
  p.start(programm, argumente);
  EXPECT_TRUE(p.waitForFinished(frist));
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
          QString::fromUtf8(p.readAllStandardError()).trimmed()};
}

}  // namespace varnelo::test
