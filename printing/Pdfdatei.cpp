/*
 * Asks for the target of a PDF print and sets it on the printer; when the user cancels, the
 * printer's output file stays as it was.
 */
#include "printing/Pdfdatei.h"

#include <QFileDialog>
#include <QPrinter>

#include "platform/Zeichenketten.h"

namespace varnelo {

bool fragePdfDatei(QPrinter& drucker, const QString& vorschlag, QWidget* eltern) {
  QFileDialog wahl(eltern, zeichenkette(4104), QString(), zeichenkette(4105));
  wahl.setObjectName(QStringLiteral("PdfDatei"));
  wahl.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an ending gets ".pdf".
  wahl.setDefaultSuffix(QStringLiteral("pdf"));
  wahl.setOption(QFileDialog::DontUseNativeDialog);
  if (!vorschlag.isEmpty()) wahl.selectFile(vorschlag);
  if (wahl.exec() != QDialog::Accepted || wahl.selectedFiles().isEmpty()) return false;
  drucker.setOutputFileName(wahl.selectedFiles().front());
  return true;
}

}  // namespace varnelo
