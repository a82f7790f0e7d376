/*
 * Puts Qt's own file selection and a preview column side by side in one dialog. A change of the
 * current file leads to zeigeVorschau while the check box is on; choosing a file stores its path
 * and closes the dialog. bildDurchsuchen runs the dialog and turns its outcome into 1 or -1.
 * Callers go through rufeBildauswahl, which prefers a chooser installed with setzeBildauswahl and
 * falls back to this dialog.
 */
#include "editor/ansicht/Bilddurchsuchen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "controls/Hilfeaufruf.h"
#include "controls/Knopf.h"
#include "platform/bild/Bilddatei.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"

namespace varnelo::editor {

namespace tn = platform::textnummer;

namespace {

// Edge of the square preview in pixels. zeigeVorschau keeps 8 of them free for frame and border,
// so a picture gets at most 212 × 212.
constexpr int vorschauGroesse = 220;
const QString hilfeseite = QStringLiteral("Grafik_laden_-_Durchsuchen.htm");

// A button titled by its string; Enter stays with the file selection.
QPushButton* zeichenkettenknopf(int nummer, QWidget* eltern) {
  return controls::knopf(platform::zeichenkette(nummer), nummer, eltern, controls::Eingabetaste::NurVorgabeknopf);
}

}  // namespace

Bilddurchsuchen::Bilddurchsuchen(const std::string& startOrdner, QWidget* eltern) : QDialog(eltern) {
  setWindowTitle(platform::zeichenkette(tn::Durchsuchen));

  auswahl_ = new QFileDialog(this);
  // Only Qt's widget version can lie inside another window, and the search for its combo boxes
  // below needs real child widgets.
  auswahl_->setOptions(QFileDialog::DontUseNativeDialog);
  // Takes away the window role a dialog has by default, so that the layout can place it as a plain
  // child. Changing the flags hides the widget, hence the setVisible(true) further down.
  auswahl_->setWindowFlags(Qt::Widget);
  // Inside this window its own corner grip would resize only the inner part.
  auswahl_->setSizeGripEnabled(false);
  auswahl_->setFileMode(QFileDialog::ExistingFile);
  auswahl_->setNameFilters({QStringLiteral("Bilder (*.bmp *.jpg *.jpeg *.tif *.tiff *.pcx *.png *.gif)"),
                            QStringLiteral("Bitmap (*.bmp)"), QStringLiteral("JPEG (*.jpg)"),
                            QStringLiteral("Tiff (*.tif)"), QStringLiteral("PaintBrush (*.pcx)"),
                            QStringLiteral("Alle (*)")});
  auswahl_->setLabelText(QFileDialog::Accept, platform::zeichenkette(tn::Oeffnen));
  auswahl_->setDirectory(startOrdner.empty() ? QDir::currentPath() : QString::fromStdString(startOrdner));
  auswahl_->setVisible(true);
  // Qt's selection leaves its folder and file type boxes without a caption for screen readers.
  const std::pair<const char*, QFileDialog::DialogLabel> kaesten[] = {{"lookInCombo", QFileDialog::LookIn},
                                                                      {"fileTypeCombo", QFileDialog::FileType}};
  // The boxes are found by the object names Qt gives them. If a name is not found, or the box
  // already has an accessible name, it is left alone. Mnemonic and colon are dropped from the
  // caption: "&Typ:" would be read as "Typ".
  for (const auto& [name, beschriftung] : kaesten)
    if (auto* kasten = auswahl_->findChild<QComboBox*>(QLatin1String(name));
        kasten && kasten->accessibleName().isEmpty())
      kasten->setAccessibleName(auswahl_->labelText(beschriftung).remove(QLatin1Char('&')).remove(QLatin1Char(':')));

  vorschau_ = new QLabel(this);
  vorschau_->setObjectName(QStringLiteral("Vorschau"));
  vorschau_->setFixedSize(vorschauGroesse, vorschauGroesse);
  vorschau_->setAlignment(Qt::AlignCenter);
  vorschau_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  angaben_ = new QLabel(this);
  angaben_->setObjectName(QStringLiteral("Bildangaben"));
  angaben_->setWordWrap(true);

  automatisch_ = new QCheckBox(platform::zeichenkette(tn::AutomatischAnzeigen), this);
  automatisch_->setObjectName(QStringLiteral("1171"));
  automatisch_->setChecked(true);
  QPushButton* anzeigen = zeichenkettenknopf(tn::Anzeigen, this);
  QPushButton* hilfe = zeichenkettenknopf(tn::Hilfe, this);
  QPushButton* anleitung = zeichenkettenknopf(tn::Anleitung, this);

  auto* rechts = new QVBoxLayout;
  rechts->addWidget(vorschau_);
  rechts->addWidget(angaben_);
  rechts->addWidget(automatisch_);
  rechts->addWidget(anzeigen);
  rechts->addStretch();
  rechts->addWidget(anleitung);
  rechts->addWidget(hilfe);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(auswahl_, 1);
  layout->addLayout(rechts);

  // The current entry may also be a folder; zeigeVorschau sorts that out.
  connect(auswahl_, &QFileDialog::currentChanged, this, [this](const QString& pfad) {
    if (automatisch_->isChecked()) zeigeVorschau(pfad);
  });
  connect(anzeigen, &QPushButton::clicked, this, [this] {
    // Works with the check box off too. With nothing selected, value(0) yields an empty string,
    // which shows the text for a missing preview.
    const QStringList gewaehlt = auswahl_->selectedFiles();
    zeigeVorschau(gewaehlt.value(0));
  });
  connect(hilfe, &QPushButton::clicked, this, [] { controls::rufeHilfeThema(hilfeseite); });
  connect(anleitung, &QPushButton::clicked, this,
          [] { controls::rufeHilfeThema(hilfeseite + QStringLiteral("#Anleitung")); });
  // datei_ is set nowhere else, so it stays empty unless a file was really chosen. The embedded
  // selection finishes only itself; accept() is what ends the outer dialog.
  connect(auswahl_, &QFileDialog::fileSelected, this, [this](const QString& pfad) {
    datei_ = pfad.toStdString();
    accept();
  });
  // Cancel and Escape in the file selection close the whole dialog.
  connect(auswahl_, &QDialog::rejected, this, &QDialog::reject);
  // Starts in the same state as for an unreadable file, until the first entry becomes current.
  zeigeVorschau(QString());
}

// An empty path and a folder are not read at all; they take the same way as a file that yields no
// picture.
void Bilddurchsuchen::zeigeVorschau(const QString& pfad) {
  const QImage bild =
      pfad.isEmpty() || QFileInfo(pfad).isDir() ? QImage() : platform::leseBilddatei(pfad.toStdString());
  if (bild.isNull()) {
    vorschau_->setPixmap(QPixmap());
    vorschau_->setText(QStringLiteral("Keine Vorschau"));
    vorschau_->setAccessibleName(QString());  // reads as shown
    angaben_->clear();
    return;
  }
  const QSize platz(vorschauGroesse - 8, vorschauGroesse - 8);
  // Pictures are only ever made smaller. One of 1000 × 500 becomes 212 × 106, one of 100 × 50
  // stays as it is. The text below the preview gives the size of the file's picture, not of the
  // reduced one.
  const QImage klein = bild.width() > platz.width() || bild.height() > platz.height()
                           ? bild.scaled(platz, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                           : bild;
  vorschau_->setPixmap(QPixmap::fromImage(klein));
  vorschau_->setAccessibleName(QStringLiteral("Vorschau"));  // a picture has no text to read
  angaben_->setText(QStringLiteral("%1 × %2 Bildpunkte").arg(bild.width()).arg(bild.height()));
}

// pfad is written only on success, so after a cancel the caller still has its start folder in it.
int bildDurchsuchen(QWidget* eltern, std::string& pfad) {
  Bilddurchsuchen dialog(pfad, eltern);
  if (dialog.exec() != QDialog::Accepted || dialog.gewaehlteDatei().empty()) return -1;
  pfad = dialog.gewaehlteDatei();
  return 1;
}

namespace {
// Created on first use and empty until a chooser is set; empty means the built-in dialog.
Bildauswahl& bildauswahl() {
  static Bildauswahl auswahl;
  return auswahl;
}
}  // namespace

void setzeBildauswahl(Bildauswahl auswahl) { bildauswahl() = std::move(auswahl); }

// The chooser's result goes back unchanged, including values other than 1 and -1, which the caller
// has to handle.
int rufeBildauswahl(QWidget* eltern, std::string& pfad) {
  return bildauswahl() ? bildauswahl()(eltern, pfad) : bildDurchsuchen(eltern, pfad);
}

}  // namespace varnelo::editor
