#pragma once
// A string table file: lines "number<TAB>text", "#" starts a comment line; "\n" and "\t" in a
// text stand for line break and tab. Each program has its own table (the label program, setup
// and the uninstaller).
#include <QHash>
#include <QString>
#include <initializer_list>

namespace varnelo {

// An empty table when the file (or Qt resource) cannot be read.
QHash<int, QString> ladeZeichentabelle(const QString& datei);

// The text with every "%s" filled in turn by the values.
QString setzeEin(QString text, std::initializer_list<QString> werte);

}  // namespace varnelo
