#include "Ordnerwahl.h"

#include <QFileDialog>

#include "platform/Zeichenketten.h"

namespace varnelo {

QString waehleOrdner(QWidget* eltern, const QString& start) {
  QFileDialog dialog(eltern, zeichenkette(1170), start);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

}  // namespace varnelo
