#pragma once
// What the command line writes: without a window every message goes to the standard error
// output, and only the program's own German ones.
#include <QString>
#include <QtGlobal>
#include <string>

#include "platform/meldungsdienst/Meldungsdienst.h"

namespace varnelo::app {

// The message service of the command line while it is alive.
class Fehlerausgabe : public platform::Meldungsdienst {
 public:
  Fehlerausgabe();
  Fehlerausgabe(const Fehlerausgabe&) = delete;
  Fehlerausgabe& operator=(const Fehlerausgabe&) = delete;
  ~Fehlerausgabe() override;
  void hinweis(const QString& text, const QString&) override { schreibe(text); }
  bool frage(const QString& text, const QString&) override {
    schreibe(text);
    return false;
  }
  void fehler(const QString& text, const QString&) override { schreibe(text); }
  static void schreibe(const QString& text);
};

// Qt's own notes (a missing runtime folder, a font it substitutes) are in English and say
// nothing the user can act on; its critical and fatal messages still go out.
void qtMeldung(QtMsgType art, const QMessageLogContext&, const QString& text);

// The message on the standard error output; returns 1, the exit code of a data problem.
int meldeFehler(const QString& meldung);

// A line on the standard output.
void ausgeben(const QString& zeile);

// String `nummer` with its "%s" filled in.
QString text(int nummer, const std::string& einsetzen);

}  // namespace varnelo::app
