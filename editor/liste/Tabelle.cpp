#include "editor/liste/Tabelle.h"

#include <QFile>
#include <algorithm>

#include "editor/liste/Bueroliste.h"
#include "editor/liste/Textliste.h"
#include "platform/programmtexte/Zeichenketten.h"

namespace varnelo::editor {

int Tabelle::spalten() const {
  std::size_t n = 0;
  for (const auto& zeile : zeilen) n = std::max(n, zeile.size());
  return static_cast<int>(n);
}

QString Tabelle::zelle(std::size_t zeile, int spalte) const {
  if (zeile >= zeilen.size() || spalte < 0 || static_cast<std::size_t>(spalte) >= zeilen[zeile].size()) return {};
  return zeilen[zeile][static_cast<std::size_t>(spalte)];
}

bool leseTabelle(const std::string& datei, Tabelle& aus, QString& fehler) {
  aus = {};
  const QString name = QString::fromStdString(datei);
  QFile f(name);
  if (!f.open(QIODevice::ReadOnly)) {
    fehler = platform::zeichenkette(4140, name);
    return false;
  }
  QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) {
    fehler = platform::zeichenkette(4140, name);
    return false;
  }
  f.close();

  Tabelle tabelle;
  bool ok = false;
  if (bytes.startsWith("PK\x03\x04")) {
    bytes.clear();
    const Zipmappe mappe(datei);
    switch (mappe.offen() ? bueroformat(mappe) : Bueroformat::Keins) {
      case Bueroformat::OpenDocument: ok = leseOpenDocument(mappe, tabelle); break;
      case Bueroformat::OfficeOpenXml: ok = leseOfficeOpenXml(mappe, tabelle); break;
      case Bueroformat::Keins:
        fehler = platform::zeichenkette(mappe.offen() ? 4142 : 4141, name);
        return false;
    }
  } else {
    const std::optional<QString> text = entschluessleText(bytes);
    // A NUL is in no list a user writes: such a file is some other kind of data.
    if (text && text->contains(QChar(0))) {
      fehler = platform::zeichenkette(4142, name);
      return false;
    }
    ok = text && leseTextliste(*text, erkenneTextformat(*text), tabelle);
  }
  if (!ok) {
    fehler = platform::zeichenkette(4141, name);
    return false;
  }
  // Trailing empty cells and rows are no part of the list.
  for (auto& zeile : tabelle.zeilen)
    while (!zeile.empty() && zeile.back().trimmed().isEmpty()) zeile.pop_back();
  while (!tabelle.zeilen.empty() && tabelle.zeilen.back().empty()) tabelle.zeilen.pop_back();
  aus = std::move(tabelle);
  return true;
}

}  // namespace varnelo::editor
