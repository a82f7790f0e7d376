#pragma once
// Text lists (CSV, TSV): the encoding, the separator and the quote character are told by the
// content, as a spreadsheet program does when it opens such a file.
#include <QByteArray>
#include <QString>
#include <optional>

#include "editor/liste/Tabelle.h"

namespace varnelo::editor {

struct Klartext {
  QString text;
  QString kodierung;     // the encoding taken, as the user knows it: "UTF-8", "Windows-1252"
  bool ersetzt = false;  // UTF-8 with a few bytes that are none, read as U+FFFD
};
// UTF-8 (with or without byte order mark), UTF-16 with byte order mark, else Windows-1252;
// UTF-8 all the same when nearly all of it is. Empty when the bytes cannot be read as the
// encoding they claim (a cut UTF-16 file).
std::optional<Klartext> entschluessleText(const QByteArray& bytes);

struct Textformat {
  char trenner = ';';
  char anfuehrung = '"';
};
// The separator (";", ",", tab or "|") that splits the first lines most evenly, and the quote
// character.
Textformat erkenneTextformat(const QString& text);

// Splits the text into rows; line breaks inside quotes stay in their cell. False when a
// quoted cell is not closed before the end: the file is cut off. Throws Grenzueberschreitung
// at the first cell or row beyond the limits of a list.
bool leseTextliste(const QString& text, const Textformat& format, Tabelle& aus);

}  // namespace varnelo::editor
