#include "printing/dialoge/Pdfdatei.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>

#include "editor/model/Anwendungszustand.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "platform/desktop/Systemordner.h"
#include "platform/programmtexte/Zeichenketten.h"

namespace varnelo {

std::string pdfStartordner() {
  const std::string gemerkt = iniLesen(pdfOrdnerAbschnitt, pdfOrdnerSchluessel, "", iniPuffer,
                                       anwendung().einstellungsDatei());
  if (!gemerkt.empty() && ordnerExistiert(gemerkt)) return mitTrenner(gemerkt);
  const std::string dokumente = dokumenteOrdner();
  return ordnerExistiert(dokumente) ? dokumente : heimOrdner();
}

bool fragePdfDatei(QPrinter& drucker, const QString& vorschlag, QWidget* eltern) {
  // Never the program folder, which the user often cannot write to.
  QFileDialog wahl(eltern, zeichenkette(4104), QString::fromStdString(pdfStartordner()), zeichenkette(4105));
  wahl.setObjectName(QStringLiteral("PdfDatei"));
  wahl.setAcceptMode(QFileDialog::AcceptSave);
  wahl.setDefaultSuffix(QStringLiteral("pdf"));
  wahl.setOption(QFileDialog::DontUseNativeDialog);
  if (!vorschlag.isEmpty()) wahl.selectFile(vorschlag);
  if (wahl.exec() != QDialog::Accepted || wahl.selectedFiles().isEmpty()) return false;
  const QString datei = wahl.selectedFiles().front();
  drucker.setOutputFileName(datei);
  iniSchreiben(pdfOrdnerAbschnitt, pdfOrdnerSchluessel, mitTrenner(QFileInfo(datei).absolutePath().toStdString()),
               anwendung().einstellungsDatei());
  return true;
}

}  // namespace varnelo
