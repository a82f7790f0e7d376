#pragma once
// What the open dialog and the year update share: the archive list (a report view over the
// list model), its filter state with the group of the four filter buttons and the description
// line, and marking all rows.
#include <QDialog>
#include <functional>
#include <vector>

#include "archive/model/Archivliste.h"
#include "archive/model/Filterzustand.h"
#include "archive/model/Stapel.h"

class QGroupBox;
class QLabel;
class QTableView;

namespace varnelo::archive {

class Listenmodell;

struct Spaltenbreiten {
  int format;
  int text;
};

class Archivlistendialog : public QDialog {
  Q_OBJECT
 public:
  Archivlistendialog(Listenart art, Spaltenbreiten breiten, QWidget* eltern);

  QTableView* liste() const { return liste_; }
  Listenmodell* modell() const { return modell_; }
  const Filterzustand& filter() const { return filter_; }

  // The filter buttons; each refills the list when the filter changed.
  void filterAlle();
  void filterSchildtyp();
  void filterGruppe();
  void filterTextsuche();
  // Focus to the list, every row marked.
  void alleMarkieren();
  // Refills the list from the archives of the current brand.
  void fuelleListe();
  // The marked rows in list order.
  std::vector<Markierung> markierteZeilen() const;

 protected:
  // The group "obige Liste eingrenzen durch:" with the filter buttons "&alle", "&Schildtype...",
  // "&Gruppe..." and "&Textsuche...", numbered from `ersteNummer` on.
  QGroupBox* filtergruppe(int ersteNummer);
  // The group `titel` around the description static `nummer`, which shows (and reads) the
  // current filter as plain text.
  QGroupBox* beschreibungsgruppe(const QString& titel, int nummer);
  // The group "markieren" around button `nummer`, which marks every row.
  QGroupBox* markiergruppe(const QString& text, int nummer);

 private:
  void filterGeaendert(Filterzustand neu);
  // Runs the chooser `wahl`; when accepted the list is filtered by `modus` with the value that
  // `uebernehmen` takes from it.
  void filterNachWahl(QDialog& wahl, Filtermodus modus, const std::function<void(Filterzustand&)>& uebernehmen);

  Listenart art_;
  Filterzustand filter_;
  Listenmodell* modell_;
  QTableView* liste_;
  int formatBreite_ = 0;  // the format column's width by the dialog's layout
  QLabel* beschreibung_ = nullptr;
};

// The place of the current brand's archive files, from the application state.
Markenablage aktuelleMarkenablage();

}  // namespace varnelo::archive
