#pragma once
// Text lists (CSV, TSV): the encoding, the separator and the quote character are told by the
// content, as a spreadsheet program does when it opens such a file. The file is read a piece
// at a time, as often as needed, and never held whole.
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

#include "editor/liste/Zeilenziel.h"

namespace varnelo::editor {

struct Textformat {
  char trenner = ';';
  char anfuehrung = '"';
};

class Textliste {
 public:
  // The list through an open descriptor of a regular file, read from its start each time; the
  // descriptor stays the caller's.
  explicit Textliste(int deskriptor) : deskriptor_(deskriptor) {}

  // Tells the encoding (UTF-8 with or without byte order mark, UTF-16 with byte order mark,
  // else Windows-1252; UTF-8 all the same when nearly all of it is) and the format, and checks
  // that the file is a whole text list. False with the number of the message when it is not:
  // bytes that are not the encoding they claim or a quoted cell still open at the end (4141),
  // a NUL (4142, no list a user writes holds one), a read error (4140), more bytes than a
  // list may have (4171).
  bool erkenne(int& meldung);

  // The rows in order (erkenne() first); line breaks inside quotes stay in their cell. Throws
  // Grenzueberschreitung at the first cell or row beyond the limits of a list, and passes on
  // what the receiver throws. False with the number of the message as erkenne().
  bool durchlaufe(const Zeilenziel& ziel, int& meldung);

  const QString& kodierung() const { return kodierung_; }  // "UTF-8", "Windows-1252", ...
  bool ersetzt() const { return ersetzt_; }                // UTF-8 with a few bytes that are none, read as U+FFFD
  bool nichtNurAscii() const { return nichtNurAscii_; }
  const Textformat& format() const { return format_; }

 private:
  enum class Art { Utf8, Utf8Bom, Utf16Le, Utf16Be, Windows1252, Latin1 };
  // The file's bytes in pieces from its start; false from `stueck` stops. False with the
  // message number on a read error or a file beyond the limit.
  bool lies(const std::function<bool(const char*, std::size_t)>& stueck, int& meldung) const;
  // The same as text in the encoding taken.
  bool liesText(const std::function<bool(QStringView)>& stueck, int& meldung) const;

  int deskriptor_;
  Art art_ = Art::Utf8;
  QString kodierung_;
  bool ersetzt_ = false, nichtNurAscii_ = false, erkannt_ = false;
  Textformat format_;
};

}  // namespace varnelo::editor
