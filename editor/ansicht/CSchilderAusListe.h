#pragma once
// "Schilder aus Liste": the rows of a spreadsheet or text list become labels of the active
// sheet's label type, one per row. The user sees the first rows, says whether the first row
// holds the column names, assigns columns to the fields and picks the first label position.
// The rows fill the free labels of the active sheet, then new sheets of the same type; every
// sheet that took rows is stored.
#include <QDialog>
#include <functional>
#include <vector>

#include "editor/liste/Listenauszug.h"
#include "editor/liste/Listenimport.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace varnelo::editor {

class CKelvoView;

class CSchilderAusListe : public QDialog {
  Q_OBJECT
 public:
  // neuesDokument creates, builds and shows a document of the current open request with the
  // given title and returns its view (nullptr when it could not).
  using Dokumenterzeugung = std::function<CKelvoView*(const QString& titel)>;

  CSchilderAusListe(CKelvoView& aktiv, Dokumenterzeugung neuesDokument, QWidget* eltern = nullptr);

  // Reads the list; a file that cannot be read whole is named in a message and nothing of it
  // is shown. True when the list is read.
  bool ladeListe(const QString& datei);
  // OK: the labels are made and stored.
  void bestaetigen();

  // The assignment as the combo boxes show it (index = field).
  Spaltenzuordnung zuordnung() const;
  // The views that took rows, the active one first (after OK).
  const std::vector<CKelvoView*>& gefuellteAnsichten() const { return gefuellt_; }

 private:
  void durchsuchen();
  void zeigeVorschau();
  void zeigeUmfang();
  // Proposes the first free label for the assignment shown, while the user has not picked a
  // position himself.
  void schlageStartVor();
  // Return in the list's field loads the list there; it never accepts the dialog.
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  CKelvoView& aktiv_;
  Dokumenterzeugung neuesDokument_;
  // The list as far as the dialog needs it: the rows it shows, how many labels it makes.
  Listenauszug liste_;
  bool geladen_ = false;
  QString versuchteDatei_;  // the last file name a load was tried with
  bool startVomBenutzer_ = false;
  bool startVorschlag_ = false;  // the dialog is setting the position itself
  std::vector<CKelvoView*> gefuellt_;

  QLineEdit* datei_;
  QCheckBox* kopfzeile_;
  QTableWidget* vorschau_;
  QLabel* kodierung_;  // the encoding a text list was read in
  std::vector<QComboBox*> felder_;
  // The choice the dialog itself made for each field at the last list: a field that still
  // shows it was not assigned by the user.
  std::vector<int> vorgabe_;
  QSpinBox* start_;
  QLabel* umfang_;
};

}  // namespace varnelo::editor
