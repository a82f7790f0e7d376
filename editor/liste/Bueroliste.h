#pragma once
// The first sheet of an office spreadsheet: OpenDocument (.ods) and Office Open XML (.xlsx),
// each a zip of XML parts, read with libzip and expat as the parts unpack.
#include <memory>
#include <optional>

#include "editor/liste/Exceldatum.h"
#include "editor/liste/Textvorrat.h"
#include "editor/liste/Zeilenziel.h"
#include "editor/liste/Zipmappe.h"

namespace varnelo::editor {

enum class Bueroformat { Keins, OpenDocument, OfficeOpenXml };

class Bueroliste {
 public:
  // The zip in an open file (the descriptor stays the caller's).
  explicit Bueroliste(int deskriptor);
  bool offen() const { return mappe_.offen(); }
  Bueroformat format() const { return format_; }

  // The rows of the first sheet in order, as often as asked. False when a part is missing or
  // its XML is damaged. Throws Grenzueberschreitung at the first row or cell beyond the limits
  // of a list, and passes on what the receiver throws.
  bool durchlaufe(const Zeilenziel& ziel);

 private:
  bool leseOpenDocument(const Zeilenziel& ziel);
  bool leseOfficeOpenXml(const Zeilenziel& ziel);
  // What every read of a workbook's sheet needs, read once: the sheet part, the shared
  // strings, the number formats.
  bool bereiteOfficeOpenXmlVor();

  // The rows of the first whole run, handed on again by the later ones (the import checks the
  // list whole before it stores it) instead of unpacking and parsing the sheet once more.
  void gibAbschriftWieder(const Zeilenziel& ziel);

  Zipmappe mappe_;
  Bueroformat format_ = Bueroformat::Keins;
  bool vorbereitet_ = false;
  QString blatt_;
  Textvorrat gemeinsam_;
  Zahlformate formate_;
  Textvorrat abschrift_;  // a row each: its number and its cells, apart by a character no XML holds
  bool abgeschrieben_ = false;
};

}  // namespace varnelo::editor
