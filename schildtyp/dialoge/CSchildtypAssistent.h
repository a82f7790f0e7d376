#pragma once
// The designer of own label types: brand, sheet, layout, fields, preview. On finish the type
// is written into the data directory (Eigenerschildtyp.h); a refusal is shown and the wizard
// stays open. Opened with an own type, it changes that type: brand and name stay, the fields
// stay as they are unless they are laid out anew.
#include <QWizard>
#include <optional>
#include <string>

#include "schildtyp/model/Bogenentwurf.h"

namespace varnelo::schildtyp {

struct Assistentdaten {
  std::string datenVerzeichnis;
  std::string marke, bezeichnung, artikelNummer;
  Bogenentwurf entwurf;
  std::optional<Eigenertyp> bearbeitet;  // the own type being changed
  std::optional<Schildtyp> gespeichert;  // and its geometry as stored
  std::string ergebnis;                  // display name of the type written
};

class CSchildtypAssistent : public QWizard {
 public:
  enum Seite { MarkenSeite, BogenSeite, AufteilungsSeite, FelderSeite, VorschauSeite };

  // A new type for the data directory; the brand chosen in the program comes first.
  CSchildtypAssistent(const std::string& datenVerzeichnis, const std::string& marke, QWidget* eltern = nullptr);
  // Changing an own type.
  CSchildtypAssistent(const std::string& datenVerzeichnis, const Eigenertyp& typ, QWidget* eltern = nullptr);

  Assistentdaten& daten() { return daten_; }
  // The type as the pages give it now.
  Schildtyp typ() const { return baueTyp(daten_.entwurf); }
  // Writes the type; false (after the message) when it was refused.
  bool schreiben();

 private:
  void baue();
  Assistentdaten daten_;
};

}  // namespace varnelo::schildtyp
