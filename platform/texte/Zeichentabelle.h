#pragma once
// A string table file: lines "number<TAB>text", "#" starts a comment line; "\n" and "\t" in a
// text stand for line break and tab. Each program has its own table (the label program, setup
// and the uninstaller).
#include <QHash>
#include <QString>
#include <QStringList>
#include <string>

namespace varnelo::platform {

// An empty table when the file (or Qt resource) cannot be read.
QHash<int, QString> ladeZeichentabelle(const QString& datei);

// The text with its "%s" places filled in order, one value for each, as printf fills them:
// places without a value stay "%s", values without a place are dropped, and a "%s" inside a
// value is not filled again.
QString setzeEin(QString text, const QStringList& werte);

// One program's table, read when it is made.
class Zeichentabelle {
 public:
  // registrieren runs first when given: the Qt resources of a static library must be
  // registered before the table can be read from them.
  explicit Zeichentabelle(const QString& datei, void (*registrieren)() = nullptr);

  // An empty text for a number that the table does not hold.
  QString text(int nummer) const { return tabelle_.value(nummer); }
  // The text as UTF-8, for file names and settings.
  std::string textU8(int nummer) const { return text(nummer).toStdString(); }
  QString textMit(int nummer, const QStringList& werte) const { return setzeEin(text(nummer), werte); }
  bool enthaelt(int nummer) const { return tabelle_.contains(nummer); }

 private:
  QHash<int, QString> tabelle_;
};

}  // namespace varnelo::platform
