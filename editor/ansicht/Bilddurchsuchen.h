#pragma once
// The picture browse dialog: a file selection for picture files with a preview of the chosen
// picture, so that the user sees the logo before it lands on the label.
#include <QDialog>
#include <functional>
#include <string>

class QCheckBox;
class QFileDialog;
class QLabel;

namespace varnelo::editor {

class Bilddurchsuchen : public QDialog {
  Q_OBJECT
 public:
  // startOrdner: where the selection begins (empty: the current working folder).
  explicit Bilddurchsuchen(const std::string& startOrdner, QWidget* eltern = nullptr);

  std::string gewaehlteDatei() const { return datei_; }
  QFileDialog* auswahl() const { return auswahl_; }
  QLabel* vorschau() const { return vorschau_; }

  // Shows the picture of the file in the preview (or says that there is none).
  void zeigeVorschau(const QString& pfad);

 private:
  QFileDialog* auswahl_ = nullptr;
  QLabel* vorschau_ = nullptr;
  QLabel* angaben_ = nullptr;
  QCheckBox* automatisch_ = nullptr;
  std::string datei_;
};

// The browse dialog as the commands call it: -1 when cancelled, 1 when a file was chosen
// (its full path in pfad); pfad holds the start folder on the way in. Any other result asks
// the caller to use the standard file selection instead.
int bildDurchsuchen(QWidget* eltern, std::string& pfad);

// The browse dialog in use; the picture command calls it through this, so that another
// chooser can take its place (nullptr restores the dialog above).
using Bildauswahl = std::function<int(QWidget* eltern, std::string& pfad)>;
void setzeBildauswahl(Bildauswahl auswahl);
int rufeBildauswahl(QWidget* eltern, std::string& pfad);

}  // namespace varnelo::editor
