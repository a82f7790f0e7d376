#pragma once
// PDF output asks for its file when the user confirms it, like a printer that writes files.
#include <QString>

class QPrinter;
class QWidget;

namespace varnelo {

// A save dialog (object name "PdfDatei") with the proposed name; true when a file was chosen,
// which the printer then writes.
bool fragePdfDatei(QPrinter& drucker, const QString& vorschlag, QWidget* eltern);

}  // namespace varnelo
