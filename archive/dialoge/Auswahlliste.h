#pragma once
// The small choice dialogs of the archive: a caption, one labelled list box 1000, OK,
// "Schließen" and "&Hilfe". OK without a selection shows the dialog's message and stays open.
#include <QDialog>
#include <string>
#include <vector>

class QListWidget;

namespace varnelo::archive {

class Auswahlliste : public QDialog {
  Q_OBJECT
 public:
  Auswahlliste(int dialogNummer, const QString& titel, const QString& beschriftung,
               const std::vector<std::string>& eintraege, int meldungOhneAuswahl, const QString& hilfeThema,
               QWidget* eltern);

  void bestaetigen();
  // The chosen entry after OK.
  const std::string& auswahl() const { return auswahl_; }
  QListWidget* liste() const { return liste_; }

 private:
  QListWidget* liste_;
  int meldungOhneAuswahl_;
  std::string auswahl_;
};

// Dialog 190 "Schildtyp auswählen": the label types (Bezeichnung) of the brand's catalogue.
class CSchildTyp : public Auswahlliste {
  Q_OBJECT
 public:
  explicit CSchildTyp(const std::string& katalog, QWidget* eltern = nullptr);
};

// Dialog 191 "Gruppe(n) auswählen": the names of the group list file.
class CGruppe_auswahl : public Auswahlliste {
  Q_OBJECT
 public:
  explicit CGruppe_auswahl(const std::string& gruppenDatei, QWidget* eltern = nullptr);
};

}  // namespace varnelo::archive
