#pragma once
// The application object: start-up of the label program and its application commands.
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace varnelo::editor {
class CKelvoView;
}  // namespace varnelo::editor

namespace varnelo::app {

class CMainFrame;
struct Befehl;
const std::vector<Befehl>& befehlstabelle();

class CKelvoApp {
 public:
  CKelvoApp();
  ~CKelvoApp();

  // Runs the start-up sequence; false ends the process at once.
  bool starten();

  CMainFrame* hauptfenster() const { return hauptfenster_.get(); }

  // The document template: a new document of the current open request in a child frame,
  // built at once, titled as given.
  editor::CKelvoView* neuesDokument(const QString& titel);

 private:
  // The table's handlers call the commands below.
  friend const std::vector<Befehl>& befehlstabelle();

  void registriereBefehle();
  void datenVerzeichnisBestimmen();
  void fensterPlatzieren();
  void startdokumentOeffnen();
  void markeBestimmen();
  std::optional<bool> markierung(int nummer) const;

  // The preambles that recur in the commands.
  void datenbankPruefen();
  void aktivesDokumentSpeichern();
  bool markenauswahl();         // true when a brand was confirmed
  void markeSpeichern() const;  // the current brand into section [Default]
  bool markenauswahlBefehl();   // command 669: the checks, then the brand selection
  bool hatMarke();              // runs command 669 when no brand is chosen; false when still none

  void neuesSchild();
  void oeffnen();  // the checks and the brand, then the archive dialog
  void archivOeffnen();
  void weitereSchilder();
  void schilderAusListe();
  void neueFormatvorlage();
  void formatvorlageOeffnen();
  void seitenansicht();
  void jahreszahlenUpdateBefehl();  // the checks, the update, then every view drawn anew
  void jahreszahlenUpdate();
  void registerserienDefinieren();
  void ersteSchritteUmschalten();
  void demoStartUmschalten();
  void formatStartUmschalten();
  void druckerjustierung();
  void drucken();
  void standardSchriftart();
  void standardAusrichtung();
  void datenVerzeichnisDialog();
  bool chmDialog();  // true when the help folder was taken over
  void beenden();
  void info();

  std::string einstellungen() const;

  std::unique_ptr<CMainFrame> hauptfenster_;
};

}  // namespace varnelo::app
