/*
 * Turns plain rows and texts into complete list files on disk for the tests. Text lists are
 * encoded and written directly. For a spreadsheet the sheet XML is concatenated as one string,
 * packaged with its fixed companion parts and handed to one shared zip writer, which throws when
 * libzip refuses. Cell texts are escaped where they enter the XML, while XML passed in by a caller
 * goes through untouched, so a test can supply markup of its own. Both spreadsheet kinds carry a
 * second sheet with a telltale text that shows up if a reader opens the wrong one.
 */
#include "Listendateien.h"

#include <zip.h>

#include <QStringEncoder>
#include <QStringList>
#include <stdexcept>

#include "tests/support/Dateien.h"

namespace varnelo::test {
namespace {

// Escaping comes before the conversion to UTF-8, the encoding the XML declarations name; a raw &
// or < in a cell would otherwise break the markup.
std::string xml(const QString& text) { return text.toHtmlEscaped().toStdString(); }

// Column letters for a zero-based index, counted without a zero digit: 0 gives A, 25 gives Z, 26
// gives AA and 701 gives ZZ.
std::string spaltenname(std::size_t j) {
  std::string name;
  // Letters come out last one first, hence the insertion at the front. The n - 1 in both places
  // makes up for the missing zero: for j = 26, n is 27, which yields A and leaves n = 1, which
  // yields the second A.
  for (std::size_t n = j + 1; n > 0; n = (n - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
  return name;
}

}  // namespace

void schreibeTextliste(const std::string& datei, const QString& text, Kodierung kodierung) {
  QByteArray bytes;
  switch (kodierung) {
    case Kodierung::Utf8:
      bytes = text.toUtf8();
      break;
    case Kodierung::Utf8Bom:
      // toUtf8 writes no byte order mark, so its three bytes are put in front by hand.
      bytes = "\xEF\xBB\xBF" + text.toUtf8();
      break;
    case Kodierung::Utf16LeBom:
      // Naming the byte order alone would give no mark; the flag adds it. The two UTF-16 cases
      // differ in the mark and in the order within each unit: ü is FC 00 here and 00 FC in the
      // next case.
      bytes = QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)(text);
      break;
    case Kodierung::Utf16BeBom:
      bytes = QStringEncoder(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom)(text);
      break;
    case Kodierung::Windows1252:
      // Asked for by name because QStringConverter has no enum value for it; Latin1 would differ
      // in the range 80 to 9F, where € lies.
      bytes = QStringEncoder("windows-1252")(text);
      break;
  }
  // The string takes its length from the byte array, so the zero bytes of UTF-16 text do not cut
  // it short.
  schreibeDatei(datei, bytes.toStdString());
}

void schreibeZip(const std::string& datei, const std::vector<std::pair<std::string, std::string>>& teile) {
  int fehler = 0;
  // With both flags a missing file is created and an existing one starts out empty, so a path can
  // be written again without old entries surviving.
  zip_t* z = zip_open(datei.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
  if (!z) throw std::runtime_error("zip_open " + datei);
  for (const auto& [name, inhalt] : teile) {
    // libzip keeps the buffer until the archive is closed: the parts live as long as `teile`.
    zip_source_t* quelle = zip_source_buffer(z, inhalt.data(), inhalt.size(), 0);
    // A successful add hands the source over to the archive. The overwrite flag is not set, so a
    // name that occurs twice in the list fails here and throws.
    if (!quelle || zip_file_add(z, name.c_str(), quelle, ZIP_FL_ENC_UTF_8) < 0)
      throw std::runtime_error("zip_file_add " + name);
  }
  // The adds above only register the parts; libzip reads the buffers and writes the file in this
  // call, so a path that cannot be written may show only now.
  if (zip_close(z) != 0) throw std::runtime_error("zip_close " + datei);
}

std::string odsInhalt(const Zeilen& zeilen, const std::string& zeilenXml) {
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                  "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                  "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.3\">"
                  "<office:body><office:spreadsheet><table:table table:name=\"Namen\">"
                  "<table:table-column table:number-columns-repeated=\"3\"/>";
  for (const auto& zeile : zeilen) {
    x += "<table:table-row>";
    for (const QString& zelle : zeile) {
      if (zelle.isEmpty()) {
        // OpenDocument cells have no address, their position is their column. Leaving an empty one
        // out would move the rest of the row to the left: in A, empty, B the B must stay in the
        // third column.
        x += "<table:table-cell/>";
        continue;
      }
      x += "<table:table-cell office:value-type=\"string\">";
      // split keeps empty pieces, so a blank line inside a cell becomes an empty paragraph and the
      // number of line breaks survives.
      for (const QString& absatz : zelle.split(u'\n')) x += "<text:p>" + xml(absatz) + "</text:p>";
      x += "</table:table-cell>";
    }
    // One repeated empty cell fills up the row: three cells and 16381 make 16384 columns.
    x += "<table:table-cell table:number-columns-repeated=\"16381\"/></table:table-row>";
  }
  // Inserted without escaping, so it has to be whole table:table-row elements; they follow
  // directly on the rows from `zeilen`.
  x += zeilenXml;
  // These few bytes stand for 1048000 rows of 16384 cells, over 17 thousand million, which a
  // reader cannot afford to expand one by one.
  x += "<table:table-row table:number-rows-repeated=\"1048000\"><table:table-cell "
       "table:number-columns-repeated=\"16384\"/>"
       "</table:table-row></table:table>"
       "<table:table table:name=\"Zweites\"><table:table-row><table:table-cell><text:p>nicht dieses Blatt</text:p>"
       "</table:table-cell></table:table-row></table:table>"
       "</office:spreadsheet></office:body></office:document-content>";
  return x;
}

void schreibeOds(const std::string& datei, const std::string& inhaltXml) {
  const std::string manifest =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
      "manifest:version=\"1.3\">"
      "<manifest:file-entry manifest:full-path=\"/\" "
      "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
      "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
      "</manifest:manifest>";
  // The mimetype entry leads because the OpenDocument package format expects it first, and it
  // repeats the media type the manifest gives for the root.
  schreibeZip(datei, {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                      {"content.xml", inhaltXml},
                      {"META-INF/manifest.xml", manifest}});
}

void schreibeXlsxTeile(const std::string& datei, const std::string& blattXml, const std::string& texteXml,
                       const std::string& stileXml) {
  const std::string typen =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
      "<Override PartName=\"/xl/workbook.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
      "<Override PartName=\"/xl/worksheets/blatt_a.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
      "<Override PartName=\"/xl/sharedStrings.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
      "</Types>";
  const std::string wurzel = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                             "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                             "<Relationship Id=\"rId1\" "
                             "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                             "officeDocument\" Target=\"xl/workbook.xml\"/>"
                             "</Relationships>";
  // The first sheet is not the part named sheet1: the reader must follow the relationship.
  const std::string mappe = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                            "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                            "<sheets><sheet name=\"Namen\" sheetId=\"1\" r:id=\"rId7\"/><sheet name=\"Zweites\" "
                            "sheetId=\"2\" r:id=\"rId8\"/></sheets></workbook>";
  // The relationships are listed in reverse of the sheet order, so taking the first one is wrong
  // too. The right path runs from the sheet Namen over rId7 to worksheets/blatt_a.xml, relative to
  // xl/.
  const std::string bezuege = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                              "<Relationship Id=\"rId8\" "
                              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                              "Target=\"worksheets/sheet1.xml\"/>"
                              "<Relationship Id=\"rId7\" "
                              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                              "Target=\"worksheets/blatt_a.xml\"/>"
                              "</Relationships>";
  // Its text is inline, so the shared strings stay entirely the caller's and their indexes need to
  // match `blattXml` only.
  const std::string zweites =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
      "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>nicht dieses Blatt</t></is></c></row></sheetData></worksheet>";
  std::vector<std::pair<std::string, std::string>> teile = {{"[Content_Types].xml", typen},
                                                            {"_rels/.rels", wurzel},
                                                            {"xl/workbook.xml", mappe},
                                                            {"xl/_rels/workbook.xml.rels", bezuege},
                                                            {"xl/worksheets/blatt_a.xml", blattXml},
                                                            {"xl/worksheets/sheet1.xml", zweites},
                                                            {"xl/sharedStrings.xml", texteXml}};
  if (!stileXml.empty()) teile.emplace_back("xl/styles.xml", stileXml);
  schreibeZip(datei, teile);
}

void schreibeXlsx(const std::string& datei, const Zeilen& zeilen) {
  std::string blatt = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
  std::string texte;
  // Index of the next shared string while the loop runs, and the total for the string table
  // afterwards.
  int anzahl = 0;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::string r = std::to_string(i + 1);
    blatt += "<row r=\"" + r + "\">";
    for (std::size_t j = 0; j < zeilen[i].size(); ++j) {
      if (zeilen[i][j].isEmpty()) continue;  // empty cells are not written at all
      // The index written here is the position of the entry appended to `texte` next, so both must
      // happen for the same cells. A row of A, empty, B gives A1 with index 0 and C1 with index 1;
      // the explicit address is what allows the gap.
      blatt += "<c r=\"" + spaltenname(j) + r + "\" t=\"s\"><v>" + std::to_string(anzahl++) + "</v></c>";
      // Equal texts are not merged: each filled cell gets its own entry, which is why count and
      // uniqueCount agree below. The space attribute keeps leading and trailing blanks.
      texte += "<si><t xml:space=\"preserve\">" + xml(zeilen[i][j]) + "</t></si>";
    }
    blatt += "</row>";
  }
  blatt += "</sheetData></worksheet>";
  schreibeXlsxTeile(datei, blatt,
                    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                    "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"" +
                        std::to_string(anzahl) + "\" uniqueCount=\"" + std::to_string(anzahl) + "\">" + texte +
                        "</sst>");
}

}  // namespace varnelo::test
