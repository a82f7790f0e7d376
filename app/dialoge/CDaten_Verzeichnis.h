#pragma once
// Dialog 192 "Daten-Verzeichnis": chooses the data directory, offers to copy the installed
// data into an empty one, and stores it as [Daten] Path of the installation file. Below, the
// archive server of the data directory ([Archiv] Server of its own inst.ini): entered, tested
// with "Verbindung prüfen" and saved with "&Übernehmen".
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace varnelo::app {

class CDaten_Verzeichnis : public QDialog {
  Q_OBJECT

 public:
  // programmOrdner ends with "/"; installationsDatei is normally programmOrdner + "inst.ini".
  CDaten_Verzeichnis(std::string programmOrdner, std::string installationsDatei, QWidget* eltern = nullptr);

  // The data directory stored by "&Übernehmen" (ending with "/"); empty until then. The
  // program takes it as its data directory at once.
  const std::string& datenVerzeichnis() const { return datenVerzeichnis_; }

  QString gewaehlterOrdner() const;
  QString archivserver() const;

 private:
  void uebernehmen();
  std::string installierteDaten() const;
  void kopiereDaten(const std::string& ziel);
  void verbindungPruefen();
  void zeigePruefung(const QString& text);
  bool serverangabeZulaessig(const std::string& verbindung);

  std::string programmOrdner_;
  std::string installationsDatei_;
  std::string datenVerzeichnis_;
  QLabel* ordner_ = nullptr;             // 1093
  QProgressBar* fortschritt_ = nullptr;  // 1167
  QLineEdit* server_ = nullptr;
  QLabel* pruefung_ = nullptr;
  std::string serverBeimOeffnen_;
};

}  // namespace varnelo::app
