#pragma once
// Dialog 139 "Gruppe(n) zuweisen": the groups of one label. In: the archive database the
// label is stored in, its ArchivNummer (-1: not stored yet) and its group text. On OK the
// group text is written into the stored label's row and handed back by gruppen().
#include <QDialog>
#include <string>

class QListWidget;

namespace varnelo::archive {

class CGruppen : public QDialog {
  Q_OBJECT
 public:
  CGruppen(std::string archivDatei, int archivNummer, const std::string& gruppen, QWidget* eltern = nullptr);

  void hinzu();
  void weg();
  void bearbeiten();
  void bestaetigen();
  // The new group text after OK ("A;B;").
  const std::string& gruppen() const { return gruppen_; }

 private:
  void fuelleVerfuegbare();

  std::string archivDatei_;
  int archivNummer_;
  std::string gruppen_;
  QListWidget* verfuegbar_;
  QListWidget* zugewiesen_;
};

}  // namespace varnelo::archive
