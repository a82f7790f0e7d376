#pragma once
// "Schildtyp bearbeiten": the user's own label types of the data directory, to change one in the
// designer or to delete one (after a question) while no label of it is stored.
#include <QDialog>
#include <string>
#include <vector>

#include "schildtyp/model/Eigenerschildtyp.h"

class QListWidget;

namespace varnelo::schildtyp {

class CSchildtypBearbeiten : public QDialog {
 public:
  explicit CSchildtypBearbeiten(const std::string& datenVerzeichnis, QWidget* eltern = nullptr);
  // Opens the designer for the chosen type.
  void bearbeiten();
  // Deletes the chosen type after asking.
  void loeschen();
  QListWidget* liste() const { return liste_; }

 private:
  void fuellen();
  const Eigenertyp* gewaehlt() const;
  std::string daten_;
  std::vector<Eigenertyp> typen_;
  QListWidget* liste_;
};

}  // namespace varnelo::schildtyp
