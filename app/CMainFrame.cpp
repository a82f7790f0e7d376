#include "CMainFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QSizeGrip>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "Befehlstabelle.h"
#include "CChildFrame.h"
#include "Hilfeanzeige.h"
#include "Menues.h"
#include "Symbole.h"
#include "app/zustand/Programmzustand.h"
#include "controls/Hilfeaufruf.h"
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CKelvoView.h"
#include "platform/kern/Ini.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::app {

namespace tn = platform::textnummer;

namespace {

namespace b = editor::befehl;

// Marks an action whose string has no tool tip part; Qt would show its text instead.
const char* const ohneTipp = "ohneTipp";

// Status text and tool tip are the first and second part of the command's string.
void setzeTexte(QAction* aktion, int text) {
  const QStringList teile = platform::zeichenkette(text).split(QLatin1Char('\n'));
  if (!teile.value(0).isEmpty()) aktion->setStatusTip(teile.value(0));
  if (teile.size() > 1) aktion->setToolTip(teile.value(1));
  aktion->setProperty(ohneTipp, teile.size() < 2);
}

// What a screen reader says for a tool bar button: the menu text without its accelerator
// mark, or the tool tip of a command that has no menu item.
QString klarerName(const QAction* aktion) {
  QString text = aktion->text();
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
      .remove(QLatin1Char('&'))
      .replace(QLatin1Char('\x01'), QLatin1Char('&'));
  text = text.trimmed();
  if (text.endsWith(QStringLiteral("..."))) text.chop(3);
  if (text.isEmpty()) text = aktion->toolTip();
  if (text.isEmpty()) text = aktion->statusTip();
  return text.trimmed();
}

// A command's action. Its shortcut is the key shown in the menu and told to screen readers;
// the keys themselves are the frame's accelerator table (baueTastenkuerzel), so the action
// never answers a key itself: "&Beenden\tAlt+F4" shows Alt+F4, which only closes the window.
class Befehlsaktion : public QAction {
 public:
  using QAction::QAction;

 protected:
  bool event(QEvent* ereignis) override {
    if (ereignis->type() == QEvent::Shortcut) return true;
    return QAction::event(ereignis);
  }
};

// A menu text "Text\tStrg+N" as the action's text and its shown shortcut: a screen reader
// hears the text, and the key as the item's shortcut.
void setzeMenuetext(QAction* aktion, const QString& menuetext) {
  aktion->setText(menuetext.section(QLatin1Char('\t'), 0, 0));
  QString taste = menuetext.section(QLatin1Char('\t'), 1);
  taste.replace(QStringLiteral("Strg"), QStringLiteral("Ctrl"));
  aktion->setShortcut(QKeySequence::fromString(taste, QKeySequence::PortableText));
  aktion->setShortcutContext(Qt::WidgetShortcut);
}

}  // namespace

CMainFrame::CMainFrame(QWidget* eltern) : QMainWindow(eltern) {
  setObjectName(QStringLiteral("CMainFrame"));
  setWindowIcon(programmSymbol());
  mdi_ = new QMdiArea(this);
  mdi_->setObjectName(QStringLiteral("MDI"));
  mdi_->setAccessibleName(QStringLiteral("Schilder"));
  setCentralWidget(mdi_);
  // Screen readers announce the bars by these names.
  menuBar()->setAccessibleName(QStringLiteral("Menüleiste"));
  statusBar()->setAccessibleName(QStringLiteral("Statusleiste"));
  if (auto* griff = statusBar()->findChild<QSizeGrip*>())
    griff->setAccessibleName(QStringLiteral("Fenstergröße ändern"));
  connect(mdi_, &QMdiArea::subWindowActivated, this, &CMainFrame::kindAktiviert);

  baueSymbolleiste();
  baueStatusleiste();
  baueTastenkuerzel();
  zeigeMenue(128);
  qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame() {
  qApp->removeEventFilter(this);
  // The children go before the frame's QObject part; they must not call back into it.
  mdi_->disconnect(this);
  for (QMdiSubWindow* fenster : mdi_->subWindowList()) fenster->disconnect(this);
  // The printer chosen in the print dialog is remembered only while the program runs.
  platform::iniSchreiben("windows", "device", "", anwendung().einstellungsDatei());
}

QAction* CMainFrame::neueAktion(int nummer) {
  auto gefunden = aktionen_.find(nummer);
  if (gefunden != aktionen_.end()) return gefunden->second;
  const Befehl* zeile = befehlZu(nummer);
  auto* aktion = new Befehlsaktion(this);
  aktion->setObjectName(QString::number(nummer));
  aktion->setData(nummer);
  aktion->setCheckable(zeile && zeile->markierbar);
  setzeTexte(aktion, zeile ? zeile->text : 0);
  if (zeile && zeile->symbol) aktion->setIcon(symbolleistenbild(zeile->symbol));
  // A check mark or a pressed button is toggled before the action triggers, and a screen
  // reader's "toggle" toggles without a trigger: the command runs on the toggle, once, and
  // the marks then show what it left (see aktualisiereMarkierungen).
  connect(aktion, &QAction::toggled, this, [this, nummer] {
    if (markierungenSetzen_) return;
    umgeschaltet_ = nummer;
    befehl(nummer);
  });
  connect(aktion, &QAction::triggered, this, [this, nummer] {
    if (umgeschaltet_ == nummer) {
      umgeschaltet_ = 0;
      return;
    }
    befehl(nummer);
  });
  addAction(aktion);
  aktionen_[nummer] = aktion;
  return aktion;
}

QAction* CMainFrame::aktion(int nummer) const {
  auto gefunden = aktionen_.find(nummer);
  return gefunden == aktionen_.end() ? nullptr : gefunden->second;
}

void CMainFrame::baueMenue(const std::vector<Menueeintrag>& eintraege, QWidget* ziel) {
  for (const Menueeintrag& eintrag : eintraege) {
    switch (eintrag.art) {
      case Menueeintrag::Art::Trenner:
        if (auto* menue = qobject_cast<QMenu*>(ziel)) menue->addSeparator();
        break;
      case Menueeintrag::Art::Untermenue: {
        QMenu* unter = nullptr;
        if (auto* leiste = qobject_cast<QMenuBar*>(ziel)) unter = leiste->addMenu(eintrag.text);
        else unter = qobject_cast<QMenu*>(ziel)->addMenu(eintrag.text);
        baueMenue(eintrag.eintraege, unter);
        break;
      }
      case Menueeintrag::Art::Fensterliste: {
        // The list is kept current at every change, not only when the menu opens: a screen
        // reader reads the menu without opening it.
        auto* menue = qobject_cast<QMenu*>(ziel);
        menue->addSeparator();
        fenstermenue_ = menue;
        fuelleFensterliste(menue);
        break;
      }
      case Menueeintrag::Art::Befehl: {
        QAction* aktion = neueAktion(eintrag.befehl);
        setzeMenuetext(aktion, eintrag.text);
        ziel->addAction(aktion);
        break;
      }
    }
  }
}

void CMainFrame::fuelleFensterliste(QMenu* menue) {
  if (!menue) return;
  for (QAction* alt : menue->actions())
    if (alt->property("fensterliste").toBool()) {
      menue->removeAction(alt);
      alt->deleteLater();
    }
  int nummer = 1;
  for (QMdiSubWindow* fenster : offeneFenster()) {
    auto* eintrag = menue->addAction(QStringLiteral("&%1 %2").arg(nummer++).arg(fenster->windowTitle()));
    eintrag->setProperty("fensterliste", true);
    eintrag->setCheckable(true);
    eintrag->setChecked(fenster == mdi_->currentSubWindow());
    connect(eintrag, &QAction::triggered, this, [this, fenster] { mdi_->setActiveSubWindow(fenster); });
  }
}

void CMainFrame::zeigeMenue(int nummer) {
  if (nummer == aktivesMenue_) return;
  aktivesMenue_ = nummer;
  fenstermenue_ = nullptr;
  menuBar()->clear();
  baueMenue(nummer == 129 ? menue129() : menue128(), menuBar());
  aktualisiereMarkierungen();
}

void CMainFrame::baueSymbolleiste() {
  symbolleiste_ = addToolBar(QStringLiteral("Symbolleiste"));
  symbolleiste_->setObjectName(QStringLiteral("128"));
  symbolleiste_->setIconSize(QSize(16, 15));
  symbolleiste_->setMovable(true);
  symbolleiste_->setAllowedAreas(Qt::AllToolBarAreas);
  for (int nummer : symbolleiste128()) {
    if (nummer == 0) {
      symbolleiste_->addSeparator();
      continue;
    }
    QAction* aktion = neueAktion(nummer);
    symbolleiste_->addAction(aktion);
    if (QWidget* knopf = symbolleiste_->widgetForAction(aktion)) knopf->setAccessibleName(klarerName(aktion));
  }
  // The menus set the texts later (and change with the document menu): names follow them.
  for (QAction* aktion : symbolleiste_->actions())
    connect(aktion, &QAction::changed, this, [this, aktion] {
      if (QWidget* knopf = symbolleiste_->widgetForAction(aktion)) knopf->setAccessibleName(klarerName(aktion));
    });
}

namespace {
constexpr const char* tastenName = "varnelo_tastenname";
}  // namespace

void CMainFrame::benenneTastenanzeige(QLabel* anzeige) {
  anzeige->setAccessibleName(anzeige->property(tastenName).toString() + (anzeige->isEnabled()
                                                                             ? QStringLiteral(" eingeschaltet")
                                                                             : QStringLiteral(" ausgeschaltet")));
}

void CMainFrame::baueStatusleiste() {
  auto* leiste = statusBar();
  auto anzeige = [leiste](int nummer) {
    auto* feld = new QLabel(platform::zeichenkette(nummer), leiste);
    feld->setObjectName(QString::number(nummer));
    feld->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    feld->setEnabled(false);  // shown greyed while the lock key is off
    leiste->addPermanentWidget(feld);
    return feld;
  };
  feststelltaste_ = anzeige(tn::Feststelltaste);
  numTaste_ = anzeige(tn::NumTaste);
  rollenTaste_ = anzeige(tn::RollenTaste);
  // "UF", "NUM" and "RF" say nothing read aloud: the reader hears the key and its state.
  feststelltaste_->setProperty(tastenName, QStringLiteral("Feststelltaste"));
  numTaste_->setProperty(tastenName, QStringLiteral("Num-Taste"));
  rollenTaste_->setProperty(tastenName, QStringLiteral("Rollen-Taste"));
  for (QLabel* feld : {feststelltaste_, numTaste_, rollenTaste_}) benenneTastenanzeige(feld);
  connect(leiste, &QStatusBar::messageChanged, this, [leiste](const QString& text) {
    if (text.isEmpty()) leiste->showMessage(platform::zeichenkette(tn::Bereit));
  });
  leiste->showMessage(platform::zeichenkette(tn::Bereit));
}

void CMainFrame::baueTastenkuerzel() {
  // Accelerator table 128 from the command table; menu texts show the keys themselves.
  std::vector<std::pair<QKeySequence, int>> tabelle;
  for (const Befehl& zeile : befehlstabelle())
    if (zeile.tasten)
      for (const QKeySequence& taste : QKeySequence::listFromString(QString::fromLatin1(zeile.tasten)))
        tabelle.emplace_back(taste, zeile.nummer);
  // Alt+F4 is not in the table: it closes the window like any other close, which does not
  // store the window placement; only "&Beenden" does.
  for (const auto& [taste, nummer] : tabelle) {
    auto* kuerzel = new QShortcut(taste, this);
    kuerzel->setObjectName(QString::number(nummer));
    connect(kuerzel, &QShortcut::activated, this, [this, n = nummer] { befehl(n); });
  }
}

void CMainFrame::direkthilfeBeginnen() {
  direkthilfe_ = true;
  QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

void CMainFrame::leisteUmschalten(QWidget* leiste) {
  leiste->setVisible(!leiste->isVisible());
  aktualisiereMarkierungen();
}

void CMainFrame::registriere(int nummer, std::function<void()> handler) { handler_[nummer] = std::move(handler); }

void CMainFrame::setzeMarkierungsquelle(std::function<std::optional<bool>(int)> quelle) {
  markierungsquelle_ = std::move(quelle);
  aktualisiereMarkierungen();
}

void CMainFrame::befehl(int nummer) {
  // An engine error abandons the command; its text is shown and the program goes on.
  try {
    fuehreAus(nummer);
  } catch (const storage::Datenbankfehler& fehler) {
    platform::zeigeFehler(fehler, windowTitle());
  }
  aktualisiereMarkierungen();
}

void CMainFrame::fuehreAus(int nummer) {
  // In help mode every command shows its page instead of running, the context help itself too.
  if (direkthilfe_) {
    direkthilfe_ = false;
    QApplication::restoreOverrideCursor();
    zeigeHilfeThema(hilfeseiteFuerBefehl(static_cast<unsigned>(nummer)));
    return;
  }
  if (editor::CKelvoView* ansicht = aktiveAnsicht(); ansicht && ansicht->fuehreBefehlAus(nummer)) return;
  auto gefunden = handler_.find(nummer);
  if (gefunden != handler_.end()) gefunden->second();
}

void CMainFrame::aktualisiereMarkierungen() {
  const QScopedValueRollback<bool> setzen(markierungenSetzen_, true);
  editor::CKelvoView* ansicht = aktiveAnsicht();
  for (auto& [nummer, aktion] : aktionen_) {
    if (!aktion->isCheckable()) continue;
    std::optional<bool> zustand;
    if (nummer == b::Symbolleiste) zustand = symbolleiste_ && !symbolleiste_->isHidden();
    else if (nummer == b::Statusleiste) zustand = !statusBar()->isHidden();
    if (!zustand && ansicht) zustand = ansicht->befehlMarkiert(nummer);
    if (!zustand && markierungsquelle_) zustand = markierungsquelle_(nummer);
    aktion->setChecked(zustand.value_or(false));
  }
  aktualisiereVerlauf();
}

void CMainFrame::aktualisiereVerlauf() {
  // Undo and redo name what they would change, and are greyed when there is nothing; without
  // a document (menu 128) only their tool bar buttons are there, greyed.
  editor::CKelvoView* ansicht = aktiveAnsicht();
  for (int nummer : {b::Rueckgaengig, b::Wiederholen}) {
    QAction* aktion = this->aktion(nummer);
    if (!aktion) continue;
    const std::optional<QString> text = ansicht ? ansicht->befehlMenuetext(nummer) : std::nullopt;
    setzeMenuetext(aktion, text.value_or(editor::CKelvoView::verlaufsMenuetext(nummer, {})));
    aktion->setEnabled(ansicht && ansicht->befehlMoeglich(nummer).value_or(false));
  }
}

QList<QMdiSubWindow*> CMainFrame::offeneFenster() const {
  // A closed child frame stays in the list until it is deleted later.
  QList<QMdiSubWindow*> offen;
  for (QMdiSubWindow* fenster : mdi_->subWindowList()) {
    auto* kind = qobject_cast<CChildFrame*>(fenster);
    if (kind && !kind->geschlossen()) offen << fenster;
  }
  return offen;
}

editor::CKelvoView* CMainFrame::aktiveAnsicht() const {
  const QList<QMdiSubWindow*> offen = offeneFenster();
  auto* kind = offen.contains(mdi_->activeSubWindow()) ? qobject_cast<CChildFrame*>(mdi_->activeSubWindow()) : nullptr;
  if (!kind && !offen.isEmpty()) kind = qobject_cast<CChildFrame*>(offen.constLast());
  return kind ? kind->ansicht() : nullptr;
}

std::vector<editor::CKelvoView*> CMainFrame::ansichten() const {
  std::vector<editor::CKelvoView*> liste;
  for (QMdiSubWindow* fenster : offeneFenster())
    if (auto* kind = qobject_cast<CChildFrame*>(fenster)) liste.push_back(kind->ansicht());
  return liste;
}

void CMainFrame::fuegeKindHinzu(CChildFrame* kind) {
  mdi_->addSubWindow(kind);
  connect(kind, &CChildFrame::wurdeGeschlossen, this, [this, kind] {
    kindAktiviert(nullptr);
    // The windows left keep the maximised view the closed one had; the next one becomes
    // active only once the closed one is gone.
    if (kind->isMaximized())
      QMetaObject::invokeMethod(
          this,
          [this] {
            const QList<QMdiSubWindow*> offen = offeneFenster();
            QMdiSubWindow* naechstes = offen.contains(mdi_->activeSubWindow()) ? mdi_->activeSubWindow()
                                       : offen.isEmpty()                       ? nullptr
                                                                               : offen.constLast();
            if (naechstes && !naechstes->isMaximized()) naechstes->showMaximized();
          },
          Qt::QueuedConnection);
  });
  connect(kind, &QWidget::windowTitleChanged, this, [this] { fuelleFensterliste(fenstermenue_); });
  // Marks that the view changes by itself (a click into a field, Tab) show at once.
  connect(kind->ansicht(), &editor::CKelvoView::befehlsstatusGeaendert, this, &CMainFrame::aktualisiereMarkierungen);
  kind->showMaximized();
  mdi_->setActiveSubWindow(kind);
  kind->raise();
  // A new document is what the user works on next. While a dialog (the one that created it)
  // is open this only marks the view: it takes the focus when the main window is active
  // again, instead of the view that had it before.
  kind->ansicht()->setFocus(Qt::OtherFocusReason);
  zeigeMenue(129);
  fuelleFensterliste(fenstermenue_);
  aktualisiereMarkierungen();
}

void CMainFrame::kindAktiviert(QMdiSubWindow*) {
  zeigeMenue(offeneFenster().isEmpty() ? 128 : 129);
  fuelleFensterliste(fenstermenue_);
  aktualisiereMarkierungen();
}

void CMainFrame::symboleAnordnen() {
  // Minimised documents line up along the lower edge of the MDI area.
  int x = 0;
  for (QMdiSubWindow* fenster : mdi_->subWindowList()) {
    if (!fenster->isMinimized()) continue;
    const QSize groesse = fenster->size();
    fenster->move(x, mdi_->viewport()->height() - groesse.height());
    x += groesse.width();
  }
}

bool CMainFrame::alleDokumenteSchliessen() {
  for (QMdiSubWindow* fenster : offeneFenster()) {
    if (fenster->close()) continue;
    mdi_->setActiveSubWindow(fenster);
    return false;
  }
  return true;
}

void CMainFrame::closeEvent(QCloseEvent* ereignis) {
  // Every document asks its closing question; a document whose store failed keeps the
  // program open.
  if (alleDokumenteSchliessen()) ereignis->accept();
  else ereignis->ignore();
}

// The position of the frame and the size of the window inside it: these are what move() and
// resize() take at start-up, so the window opens again exactly as it was left. (The outer size
// would let it grow by its decorations with every start.)
QRect CMainFrame::fensterRechteck() const { return QRect(pos(), size()); }

void CMainFrame::hilfeZumFokus() {
  // The open dialog's own topic, through its "&Hilfe" button; else the label view's page,
  // the one the context help shows for it; else the contents.
  QWidget* fenster = QApplication::activeModalWidget();
  if (!fenster) fenster = QApplication::activeWindow();
  if (fenster && fenster != this) {
    auto* knopf = fenster->findChild<QAbstractButton*>(QStringLiteral("1038"));
    if (knopf && knopf->isVisible() && knopf->isEnabled()) {
      knopf->click();
      return;
    }
    // A dialog without a help button names its topic.
    if (const QString seite = controls::hilfeseite(fenster); !seite.isEmpty()) {
      zeigeHilfeThema(seite);
      return;
    }
  }
  zeigeHilfeThema(aktiveAnsicht() ? hilfeseiteFuerBefehl(0) : QStringLiteral("Inhalt.htm"));
}

bool CMainFrame::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::KeyPress) {
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (taste->key() == Qt::Key_F1 && taste->modifiers() == Qt::NoModifier && !direkthilfe_) {
      if (!taste->isAutoRepeat()) hilfeZumFokus();
      return true;
    }
    QLabel* anzeige = taste->key() == Qt::Key_CapsLock     ? feststelltaste_
                      : taste->key() == Qt::Key_NumLock    ? numTaste_
                      : taste->key() == Qt::Key_ScrollLock ? rollenTaste_
                                                           : nullptr;
    if (anzeige && !taste->isAutoRepeat()) {
      anzeige->setEnabled(!anzeige->isEnabled());
      benenneTastenanzeige(anzeige);
    }
  } else if (ereignis->type() == QEvent::ToolTip) {
    auto* knopf = qobject_cast<QToolButton*>(objekt);
    if (knopf && knopf->defaultAction() && knopf->defaultAction()->property(ohneTipp).toBool()) return true;
  } else if (direkthilfe_ && ereignis->type() == QEvent::MouseButtonPress) {
    // A click on something that is no command ends the help mode without a topic; commands
    // (menu items, tool bar buttons) arrive through befehl().
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (widget && !qobject_cast<QMenu*>(widget) && !qobject_cast<QMenuBar*>(widget) &&
        !qobject_cast<QToolBar*>(widget->parentWidget()) && !qobject_cast<QToolBar*>(widget)) {
      direkthilfe_ = false;
      QApplication::restoreOverrideCursor();
      return true;
    }
  }
  return QMainWindow::eventFilter(objekt, ereignis);
}

}  // namespace varnelo::app
