#pragma once
// The name of the pseudo printer that writes a PDF file. A header of its own, so that the batch
// print, which writes its PDF without Qt Print Support, can name it without linking the printers.
namespace varnelo::platform {

inline constexpr const char* pdfDruckerName = "PDF-Datei";

}  // namespace varnelo::platform
