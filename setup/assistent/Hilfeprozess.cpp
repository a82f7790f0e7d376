/*
 * Builds and recognises the command line that starts setup's program as a help viewer; both
 * directions share hilfeArgument, so they cannot drift apart.
 */
#include "Hilfeprozess.h"

#include "platform/hilfe/Hilfefenster.h"

namespace varnelo::setup {

QStringList hilfeprozessArgumente(const QString& chmDatei) { return {QString::fromLatin1(hilfeArgument), chmDatei}; }

QString hilfedateiAusArgumenten(const QStringList& argumente) {
  // The count of 3 includes the program's own name at index 0.
  if (argumente.size() != 3 || argumente[1] != QLatin1String(hilfeArgument)) return {};
  return argumente[2];
}

bool zeigeHilfeAllein(const QString& chmDatei) { return platform::Hilfefenster::zeigeStartthema(chmDatei, nullptr); }

}  // namespace varnelo::setup
