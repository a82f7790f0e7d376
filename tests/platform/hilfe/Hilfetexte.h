#pragma once
// Reading help pages the way a reader sees them: title, visible text, link targets.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

namespace varnelo::test {

// The two help files as the build puts them beside the programs.
QString hilfedatei(const char* name);
// The tests' own help file (pages in probe/).
inline QString probedatei() { return QStringLiteral(VARNELO_HILFE_PROBE); }

QString titelVon(const QByteArray& seite);
// The text as the help window shows it (markup gone, <br> as line break).
QString sichtbarerText(const QByteArray& seite);
// Targets of href and src inside the help file (web and mail links left out, anchors cut).
QStringList verweiseVon(const QByteArray& seite);
bool istGueltigesUtf8(const QByteArray& daten);

}  // namespace varnelo::test

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* aus) { *aus << '"' << text.toStdString() << '"'; }
