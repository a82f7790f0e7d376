// The XML parts of an office sheet, zipped as office programs do: the first byte picks
// OpenDocument (content.xml) or Office Open XML (sheet; after the first NUL the shared
// strings), so that the XML readers are reached past the zip's checksums.
#include <unistd.h>
#include <zip.h>

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/liste/Tabelle.h"

namespace {

void lege(zip_t* z, const char* name, std::string_view inhalt) {
  zip_source_t* quelle = zip_source_buffer(z, inhalt.data(), inhalt.size(), 0);
  if (quelle && zip_file_add(z, name, quelle, 0) < 0) zip_source_free(quelle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
  if (laenge < 1) return 0;
  static const std::string datei = "/dev/shm/varnelo_fuzz_bueroxml_" + std::to_string(getpid());
  const std::string_view rest(reinterpret_cast<const char*>(daten + 1), laenge - 1);
  int fehler = 0;
  zip_t* z = zip_open(datei.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
  if (!z) return 0;
  if (daten[0] & 1) {
    lege(z, "mimetype", "application/vnd.oasis.opendocument.spreadsheet");
    lege(z, "content.xml", rest);
  } else {
    const std::size_t nul = rest.find('\0');
    lege(z, "xl/workbook.xml",
         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<sheets><sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    lege(z, "xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"w\" Target=\"worksheets/sheet1.xml\"/></Relationships>");
    lege(z, "xl/worksheets/sheet1.xml", rest.substr(0, nul));
    if (nul != std::string_view::npos) lege(z, "xl/sharedStrings.xml", rest.substr(nul + 1));
  }
  if (zip_close(z) != 0) {
    zip_discard(z);
    return 0;
  }
  varnelo::editor::Tabelle tabelle;
  QString meldung;
  varnelo::editor::leseTabelle(datei, tabelle, meldung);
  return 0;
}
