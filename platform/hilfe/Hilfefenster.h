#pragma once
// The help window: shows the pages of a compiled help file (.chm) by page name, with links,
// style sheet and pictures read from the file itself. One window serves every help request
// of the program; a later topic replaces the page shown.
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "ChmDatei.h"

class QAction;
class QTextBrowser;
class QUrl;

namespace varnelo::platform {

class Seitenanzeige;

class Hilfefenster : public QMainWindow {
  Q_OBJECT

 public:
  // Shows page seite ("Font.htm", optionally with "#anchor") of the help file chmPfad and
  // brings the window to the front. The window becomes a window of besitzer, so that it takes
  // input while besitzer (for example a modal dialog) runs. False, and nothing changes, when
  // the file cannot be opened as a help file or does not hold the page.
  static bool zeigeThema(const QString& chmPfad, const QString& seite, QWidget* besitzer);
  // Shows the start topic of the help file: its default topic, else "Inhalt.htm".
  static bool zeigeStartthema(const QString& chmPfad, QWidget* besitzer);
  // True when the file opens as a compiled help file (whether or not it holds a page).
  static bool istHilfedatei(const QString& chmPfad);
  // The help window, or nullptr before the first topic or after it was destroyed with its owner.
  static Hilfefenster* instanz();

  QString aktuelleDatei() const { return datei_.pfad(); }
  // The page shown, named as the help file stores it.
  QString aktuelleSeite() const { return seite_; }

  QTextBrowser* browser() const;
  QAction* zurueckAktion() const { return zurueck_; }
  QAction* vorwaertsAktion() const { return vorwaerts_; }
  QAction* inhaltAktion() const { return inhalt_; }

  // The contents page of the file shown: its default topic.
  void zeigeInhalt();

 private:
  explicit Hilfefenster(QWidget* besitzer);
  void wechsleBesitzer(QWidget* besitzer);
  void zeige(ChmDatei datei, const QString& seite, const QString& anker);
  void folgeVerweis(const QUrl& ziel);
  // The browser tells the new page before source() names it.
  void seiteGewechselt(const QUrl& url);

  ChmDatei datei_;
  QString seite_;
  Seitenanzeige* anzeige_ = nullptr;
  QAction* zurueck_ = nullptr;
  QAction* vorwaerts_ = nullptr;
  QAction* inhalt_ = nullptr;
};

}  // namespace varnelo::platform
