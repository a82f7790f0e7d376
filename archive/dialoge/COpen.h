#pragma once
// Dialog 131 "Schilder öffnen": the stored labels of the brand, opened a sheet at a time into
// new documents, or deleted one by one.
#include "archive/dialoge/Archivlistendialog.h"
#include "archive/dialoge/Dokumenterzeugung.h"

#include <string>

namespace varnelo::archive {

class COpen : public Archivlistendialog {
  Q_OBJECT
 public:
  // Told after a stored label was deleted, so that open documents can follow the rows.
  using Loeschmeldung = std::function<void(const std::string& archivDatei, int position)>;

  explicit COpen(Dokumenterzeugung neuesDokument, Loeschmeldung geloescht = {}, QWidget* eltern = nullptr);

  // OK and a double click: opens the marked labels, one document per batch.
  void bestaetigen();
  // "&Löschen": deletes the one marked label from its archive and refills the list.
  void loeschen();

 private:
  Dokumenterzeugung neuesDokument_;
  Loeschmeldung geloescht_;
};

// Issues one open request per batch and lets the document template create the document,
// titled with the sheet name. The request's positions are reset afterwards.
void oeffneStapel(const std::vector<Stapel>& stapel, const Dokumenterzeugung& neuesDokument);

}  // namespace varnelo::archive
