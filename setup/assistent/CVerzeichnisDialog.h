#pragma once
// Folder dialog (dialog 317): the installation folder typed or browsed, with the checks that
// keep setup out of the system's folders.
#include <QDialog>
#include <QString>

class QLineEdit;

namespace varnelo::setup {

// Why a typed installation folder is refused; keine when it is accepted.
enum class Ordnerpruefung { gut, zuKurz, systemordner, stern, punktOderFrage };
// The check of the typed text; blanks have already become underscores.
Ordnerpruefung pruefeZielordner(const QString& pfad);

class CVerzeichnisDialog : public QDialog {
  Q_OBJECT
 public:
  CVerzeichnisDialog(const QString& zielOrdner, QWidget* eltern);
  // The accepted folder.
  QString ordner() const { return ordner_; }
  void accept() override;

 private:
  void durchsuchen();
  QLineEdit* edit_;
  QString ordner_;
};

}  // namespace varnelo::setup
