#pragma once
// Dialog 186: maintains the entries of a list file (the group list). Every "&Neu", "&Ändern"
// and "&Löschen" writes the file at once.
#include <QDialog>
#include <string>

class QListWidget;
class QListWidgetItem;

namespace varnelo::archive {

class CEditListeEingabe : public QDialog {
  Q_OBJECT
 public:
  CEditListeEingabe(const QString& titel, std::string datei, QWidget* eltern = nullptr);

  void neu();
  void aendern();
  void loeschen();
  // OK and a double click: writes the file; without a selection string 1003, staying open.
  void bestaetigen();
  // The selected entry after OK.
  const QString& auswahl() const { return auswahl_; }
  QListWidget* liste() const { return liste_; }

 private:
  // The selected entry; none selected is said (1157) and gives null.
  QListWidgetItem* gewaehlterEintrag();
  void waehle(int zeile);
  void schreibeDatei();

  std::string datei_;
  QListWidget* liste_;
  QString auswahl_;
};

}  // namespace varnelo::archive
