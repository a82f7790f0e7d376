#pragma once
// PDF output asks for its file when the user confirms it, like a printer that writes files.
#include <QString>
#include <string>

class QPrinter;
class QWidget;

namespace varnelo::printing {

// The folder of the PDF file chosen last, kept in this computer's settings file beside the
// folder of the last picture.
inline constexpr const char* pdfOrdnerAbschnitt = "Path";
inline constexpr const char* pdfOrdnerSchluessel = "PDF";

// Where the file dialog starts: the folder of the last PDF file when it still exists, else the
// user's documents folder, else the home folder.
std::string pdfStartordner();

// A save dialog (object name "PdfDatei") with the proposed name, starting in pdfStartordner();
// true when a file was chosen, which the printer then writes. The file's folder is remembered.
bool fragePdfDatei(QPrinter& drucker, const QString& vorschlag, QWidget* eltern);

}  // namespace varnelo::printing
