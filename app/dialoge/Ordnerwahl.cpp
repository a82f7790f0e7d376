/*
 * Lets the user pick a folder and shows the pick in a label. That label is the only store of the
 * choice: its text is also where the next selection starts.
 */
#include "Ordnerwahl.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "controls/Knopf.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"

namespace varnelo::app {

namespace tn = platform::textnummer;

QString waehleOrdner(QWidget* eltern, const QString& start) {
  QFileDialog dialog(eltern, platform::zeichenkette(tn::Durchsuchen), start);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

Ordnerzeile baueOrdnerzeile(QWidget* dialog) {
  auto* ordner = new QLabel(dialog);
  ordner->setObjectName(QStringLiteral("1093"));
  ordner->setFrameShape(QFrame::StyledPanel);
  ordner->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Plain text keeps a folder name that looks like markup from being rendered as such.
  ordner->setTextFormat(Qt::PlainText);
  auto* durchsuchen = controls::knopf(QStringLiteral("&Durchsuchen"), 3, dialog);
  // With the label as context object the connection ends when the label is deleted. A cancelled
  // selection returns an empty text and leaves the shown folder alone.
  QObject::connect(durchsuchen, &QPushButton::clicked, ordner, [dialog, ordner] {
    const QString gewaehlt = waehleOrdner(dialog, ordner->text());
    if (!gewaehlt.isEmpty()) ordner->setText(gewaehlt);
  });
  // Has no parent yet: the caller must add it to a layout, which then owns it.
  auto* zeile = new QHBoxLayout;
  zeile->addWidget(ordner, 1);
  zeile->addWidget(durchsuchen);
  return {zeile, ordner, durchsuchen};
}

}  // namespace varnelo::app
