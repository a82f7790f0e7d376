#pragma once
// Real list files as office programs write them, made by the tests themselves: text lists in
// the usual encodings, OpenDocument and Excel sheets zipped with libzip from their XML parts.
#include <QString>
#include <string>
#include <vector>

namespace varnelo::test {

using Zeilen = std::vector<std::vector<QString>>;

enum class Kodierung { Utf8, Utf8Bom, Utf16LeBom, Utf16BeBom, Windows1252 };
// The text in that encoding, written as it is (the caller quotes and separates).
void schreibeTextliste(const std::string& datei, const QString& text, Kodierung kodierung);

// A zip of the given parts (name, content), stored in this order.
void schreibeZip(const std::string& datei, const std::vector<std::pair<std::string, std::string>>& teile);

// content.xml of a spreadsheet whose first sheet holds `zeilen` (cells as text:p, a line
// break in a cell as a second paragraph), followed by a second sheet and the million empty
// rows an office program writes to the end of every sheet. `zeilenXml` is inserted as it is
// before the end of the first sheet.
std::string odsInhalt(const Zeilen& zeilen, const std::string& zeilenXml = {});
void schreibeOds(const std::string& datei, const std::string& inhaltXml);

// A workbook whose first sheet holds the rows, every text as a shared string.
void schreibeXlsx(const std::string& datei, const Zeilen& zeilen);
// The parts of a workbook with the given sheet and shared strings XML, and the styles part
// when one is given.
void schreibeXlsxTeile(const std::string& datei, const std::string& blattXml, const std::string& texteXml,
                       const std::string& stileXml = {});

}  // namespace varnelo::test
