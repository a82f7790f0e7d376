#pragma once
// Test stand-in for setup's desktop services: records every call and answers the folder
// selection from a script (cancelled when the script is empty).
#include <QString>
#include <QStringList>
#include <deque>

#include "setup/assistent/Shelldienst.h"

namespace varnelo::test {

class Shellrekorder : public setup::Shelldienst {
 public:
  Shellrekorder() { setup::setzeShelldienst(this); }
  ~Shellrekorder() override { setup::setzeShelldienst(nullptr); }

  void spieleKlang(const QString& datei) override { aufrufe << QStringLiteral("Klang ") + datei; }
  void stoppeKlang() override { aufrufe << QStringLiteral("Klang aus"); }
  void starteProgramm(const QString& programm, const QStringList& argumente) override {
    aufrufe << QStringLiteral("Programm ") + programm + QLatin1Char(' ') + argumente.join(QLatin1Char(' '));
  }
  void oeffneAdresse(const QString& adresse) override { aufrufe << QStringLiteral("Adresse ") + adresse; }
  void zeigeHilfethema(const QString& chm, const QString& seite, QWidget*) override {
    aufrufe << QStringLiteral("Thema ") + chm + QLatin1Char(' ') + seite;
  }
  void starteHilfe(const QString& chm) override { aufrufe << QStringLiteral("Hilfe ") + chm; }
  std::optional<QString> waehleOrdner(const QString&, QWidget*) override {
    if (ordner.empty()) return std::nullopt;
    const QString antwort = ordner.front();
    ordner.pop_front();
    return antwort;
  }

  QStringList aufrufe;
  std::deque<QString> ordner;
};

}  // namespace varnelo::test
