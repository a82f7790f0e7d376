#pragma once
// Setup's help outlives setup: a confirmed cancel ends setup at once and shows the help in a
// process of its own. That process is setup's program again, started as "setup --hilfe
// <file.chm>": it shows the file's start topic in the help window and ends when the window is
// closed. (This system has no stand-alone viewer for compiled help files.)
#include <QString>
#include <QStringList>

namespace varnelo::setup {

inline constexpr const char* hilfeArgument = "--hilfe";

// The arguments of setup's program for its help mode.
QStringList hilfeprozessArgumente(const QString& chmDatei);
// The help file named by setup's arguments when they ask for the help mode; empty otherwise.
QString hilfedateiAusArgumenten(const QStringList& argumente);

// The help mode: the start topic of the file in a help window of its own. False when the file
// cannot be shown.
bool zeigeHilfeAllein(const QString& chmDatei);

}  // namespace varnelo::setup
