/*
 * Carries the command line's text to the two standard streams, converted to UTF-8 with a line end
 * added: errors and service messages to stderr, results to stdout.
 */
#include "app/stapel/Stapelausgabe.h"

#include <cstdio>

#include "platform/programmtexte/Zeichenketten.h"

namespace varnelo::app {

// The unqualified name is found through the base class's namespace.
Fehlerausgabe::Fehlerausgabe() { setzeMeldungsdienst(this); }
// Clears the service instead of restoring an earlier one, so two instances should not overlap.
Fehlerausgabe::~Fehlerausgabe() { platform::setzeMeldungsdienst(nullptr); }

void Fehlerausgabe::schreibe(const QString& text) { std::fprintf(stderr, "%s\n", text.toUtf8().constData()); }

void qtMeldung(QtMsgType art, const QMessageLogContext&, const QString& text) {
  if (art == QtCriticalMsg || art == QtFatalMsg) std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

int meldeFehler(const QString& meldung) {
  Fehlerausgabe::schreibe(meldung);
  return 1;
}

void ausgeben(const QString& zeile) { std::printf("%s\n", zeile.toUtf8().constData()); }

QString text(int nummer, const std::string& einsetzen) {
  return platform::zeichenkette(nummer, QString::fromStdString(einsetzen));
}

}  // namespace varnelo::app
