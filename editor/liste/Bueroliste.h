#pragma once
// The first sheet of an office spreadsheet: OpenDocument (.ods) and Office Open XML (.xlsx),
// each a zip of XML parts, read with libzip and Qt's XML reader.
#include "editor/liste/Tabelle.h"
#include "editor/liste/Zipmappe.h"

namespace varnelo::editor {

enum class Bueroformat { Keins, OpenDocument, OfficeOpenXml };
Bueroformat bueroformat(const Zipmappe& mappe);

// False when a part is missing or its XML is damaged: nothing is taken from such a file.
bool leseOpenDocument(const Zipmappe& mappe, Tabelle& aus);
bool leseOfficeOpenXml(const Zipmappe& mappe, Tabelle& aus);

}  // namespace varnelo::editor
