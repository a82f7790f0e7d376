#pragma once
// Dialog 142 "Registerserien definieren": lists the series and their registers, creates new
// series, changes registers and deletes series. The first twelve entries (the built-in
// alphabetical series) can be neither changed nor deleted here. Every change is written to
// register.mdb at once; OK and "Abbrechen" only close.
#include <QDialog>
#include <string>

class QComboBox;
class QListWidget;
class QPushButton;

namespace varnelo::registerserie {

class CRegister_def : public QDialog {
  Q_OBJECT
 public:
  explicit CRegister_def(QWidget* eltern = nullptr);

  void neu();
  void aendern();
  void loeschen();

 private:
  void serienFuellen();
  void auswahlGeaendert();
  void registerListen(const std::string& serie);
  std::string datei_;
  QComboBox* serien_;
  QListWidget* register_;
  QPushButton* aendern_;
  QPushButton* neu_;
  QPushButton* loeschen_;
};

}  // namespace varnelo::registerserie
