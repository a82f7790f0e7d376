#pragma once
// The main window: menus 128/129, tool bar 128 and the keys as the command table gives them,
// status bar, the MDI area with one child frame per label document, and the command routing
// by number (active view first, then the table's handlers), including the context-help mode.
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QLabel;
class QToolBar;

namespace varnelo::editor {
class CKelvoView;
}  // namespace varnelo::editor

namespace varnelo::app {

class CChildFrame;
struct Menueeintrag;

class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  explicit CMainFrame(QWidget* eltern = nullptr);
  ~CMainFrame() override;

  // The one entry point of every command, whatever sent it.
  void befehl(int nummer);
  // The handler of a command that the active view does not take (the application registers
  // those of the command table).
  void registriere(int nummer, std::function<void()> handler);
  // Check marks of commands that the views do not decide.
  void setzeMarkierungsquelle(std::function<std::optional<bool>(int)> quelle);
  void aktualisiereMarkierungen();
  // Texts and greying of undo and redo, from the active view.
  void aktualisiereVerlauf();

  QMdiArea* mdiBereich() const { return mdi_; }
  editor::CKelvoView* aktiveAnsicht() const;
  std::vector<editor::CKelvoView*> ansichten() const;
  // The child frames that are not closed.
  QList<QMdiSubWindow*> offeneFenster() const;
  void fuegeKindHinzu(CChildFrame* kind);
  // Closes the documents one by one, each asking its closing question. Stops at the first
  // that stays open (its store failed) and makes it the active one; true when none is left.
  bool alleDokumenteSchliessen();

  bool direkthilfeAktiv() const { return direkthilfe_; }
  // 128 or 129, the menu shown now.
  int aktivesMenue() const { return aktivesMenue_; }
  QAction* aktion(int nummer) const;
  QToolBar* symbolleiste() const { return symbolleiste_; }

  // The window's own commands.
  void direkthilfeBeginnen();
  void leisteUmschalten(QWidget* leiste);  // the tool bar or the status bar shown or hidden
  void symboleAnordnen();                  // minimised documents in a row

  // The main window's rectangle, as written to section [Start] on exit.
  QRect fensterRechteck() const;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  void fuehreAus(int nummer);
  QAction* neueAktion(int nummer);
  void baueMenue(const std::vector<Menueeintrag>& eintraege, QWidget* ziel);
  void zeigeMenue(int nummer);
  void baueSymbolleiste();
  void baueStatusleiste();
  // The accessible name of a lock key's field: the key and whether it is on.
  static void benenneTastenanzeige(QLabel* anzeige);
  void baueTastenkuerzel();
  void kindAktiviert(QMdiSubWindow* fenster);
  void fuelleFensterliste(QMenu* menue);
  // F1: the help for what has the focus.
  void hilfeZumFokus();

  QMdiArea* mdi_ = nullptr;
  QToolBar* symbolleiste_ = nullptr;
  QLabel* feststelltaste_ = nullptr;
  QLabel* numTaste_ = nullptr;
  QLabel* rollenTaste_ = nullptr;
  std::map<int, QAction*> aktionen_;
  std::map<int, std::function<void()>> handler_;
  std::function<std::optional<bool>(int)> markierungsquelle_;
  bool direkthilfe_ = false;
  int aktivesMenue_ = 0;
  bool markierungenSetzen_ = false;  // the marks are being set from the state, not toggled
  int umgeschaltet_ = 0;             // the command that ran on its toggle; its trigger follows or not
  QPointer<QMenu> fenstermenue_;     // "&Fenster" of menu 129, with the list of open windows
};

}  // namespace varnelo::app
