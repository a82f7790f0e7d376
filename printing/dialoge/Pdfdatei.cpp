/*
 * Asks for the target file of a PDF print and points the QPrinter at it. The folder of the chosen
 * file is kept in the settings file, and the next question starts there.
 */
#include "printing/dialoge/Pdfdatei.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>

#include "app/zustand/Programmzustand.h"
#include "platform/desktop/Systemordner.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"

namespace varnelo::printing {

namespace tn = platform::textnummer;

std::string pdfStartordner() {
  const std::string gemerkt = platform::leseEinstellungspfad(pdfOrdnerAbschnitt, pdfOrdnerSchluessel, "",
                                                             platform::iniPuffer, app::anwendung().einstellungsDatei());
  // A remembered folder may have been deleted or unmounted since, so it counts only while it
  // exists. Next comes the documents folder, and the home folder is the last resort, taken
  // unchecked.
  if (!gemerkt.empty() && platform::ordnerExistiert(gemerkt)) return platform::mitTrenner(gemerkt);
  const std::string dokumente = platform::dokumenteOrdner();
  return platform::ordnerExistiert(dokumente) ? dokumente : platform::heimOrdner();
}

bool fragePdfDatei(QPrinter& drucker, const QString& vorschlag, QWidget* eltern) {
  // Never the program folder, which the user often cannot write to.
  QFileDialog wahl(eltern, platform::zeichenkette(tn::InPdfDrucken), QString::fromStdString(pdfStartordner()),
                   platform::zeichenkette(tn::PdfDateien));
  wahl.setObjectName(QStringLiteral("PdfDatei"));
  wahl.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension gets one: "blatt" becomes "blatt.pdf".
  wahl.setDefaultSuffix(QStringLiteral("pdf"));
  wahl.setOption(QFileDialog::DontUseNativeDialog);
  if (!vorschlag.isEmpty()) wahl.selectFile(vorschlag);
  // On cancel neither the printer nor the remembered folder has been touched.
  if (wahl.exec() != QDialog::Accepted || wahl.selectedFiles().isEmpty()) return false;
  const QString datei = wahl.selectedFiles().front();
  drucker.setOutputFileName(datei);
  // Only the folder is stored, under the same key that pdfStartordner reads.
  platform::iniSchreiben(pdfOrdnerAbschnitt, pdfOrdnerSchluessel,
                         platform::mitTrenner(QFileInfo(datei).absolutePath().toStdString()),
                         app::anwendung().einstellungsDatei());
  return true;
}

}  // namespace varnelo::printing
