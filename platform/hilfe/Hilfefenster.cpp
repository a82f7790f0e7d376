#include "Hilfefenster.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace varnelo::platform {
namespace {

// Pages live under this scheme, "chm:/Font.htm"; the file itself is the window's. A scheme of
// our own keeps the browser from looking for pages in the file system.
const QString schema = QStringLiteral("chm");

QUrl seitenUrl(const QString& seite, const QString& anker = {}) {
  QUrl url;
  url.setScheme(schema);
  url.setPath(QLatin1Char('/') + seite);
  if (!anker.isEmpty()) url.setFragment(anker);
  return url;
}

QString seitenName(const QUrl& url) {
  QString name = url.path(QUrl::FullyDecoded);
  while (name.startsWith(QLatin1Char('/'))) name.remove(0, 1);
  return name;
}

QString gleicheDatei(const QString& pfad) {
  const QFileInfo info(pfad);
  return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

QString startthema(const ChmDatei& datei) {
  const QString start = datei.gespeicherterName(datei.startseite());
  return start.isEmpty() ? datei.gespeicherterName(QStringLiteral("Inhalt.htm")) : start;
}

QString fehlendeSeite(const QString& name) {
  return QStringLiteral("<html><head><title>Seite nicht gefunden</title></head><body>"
                        "<h1>Seite nicht gefunden</h1><p>Die Seite \u201E%1\u201C ist in dieser Hilfedatei "
                        "nicht vorhanden.</p></body></html>")
      .arg(name.toHtmlEscaped());
}

}  // namespace

// The page view: every page, style sheet and picture comes out of the help file.
class Seitenanzeige : public QTextBrowser {
 public:
  Seitenanzeige(const ChmDatei& datei, QWidget* eltern) : QTextBrowser(eltern), datei_(datei) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
  }

  QVariant loadResource(int typ, const QUrl& name) override {
    // While a page loads, source() still names the page before it; the document knows its own.
    QUrl url = name;
    if (url.isRelative()) {
      const QUrl seite(document()->metaInformation(QTextDocument::DocumentUrl));
      url = (seite.scheme() == schema ? seite : seitenUrl({})).resolved(name);
    }
    if (url.scheme() != schema) return {};
    const QString objekt = seitenName(url);
    const auto daten = datei_.lies(objekt);
    switch (typ) {
      case QTextDocument::HtmlResource:
        return daten ? QString::fromUtf8(*daten) : fehlendeSeite(objekt);
      case QTextDocument::StyleSheetResource:
        return daten ? QString::fromUtf8(*daten) : QString();
      default:
        return daten ? QVariant(*daten) : QVariant();
    }
  }

 private:
  const ChmDatei& datei_;
};

namespace {
QPointer<Hilfefenster>& einziges() {
  static QPointer<Hilfefenster> fenster;
  return fenster;
}
}  // namespace

Hilfefenster* Hilfefenster::instanz() { return einziges().data(); }

bool Hilfefenster::zeigeThema(const QString& chmPfad, const QString& seite, QWidget* besitzer) {
  ChmDatei datei;
  if (!datei.oeffne(chmPfad)) return false;
  const qsizetype raute = seite.indexOf(QLatin1Char('#'));
  const QString anker = raute < 0 ? QString() : seite.mid(raute + 1);
  const QString name = datei.gespeicherterName(raute < 0 ? seite : seite.left(raute));
  if (name.isEmpty()) return false;

  // The focus may rest on a button: the window that holds it owns the help window.
  if (besitzer) besitzer = besitzer->window();
  Hilfefenster* fenster = instanz();
  if (!fenster) {
    fenster = new Hilfefenster(besitzer);
    einziges() = fenster;
  } else if (besitzer != fenster && fenster->parentWidget() != besitzer) {
    fenster->wechsleBesitzer(besitzer);
  }
  fenster->zeige(std::move(datei), name, anker);
  fenster->show();
  fenster->raise();
  fenster->activateWindow();
  return true;
}

bool Hilfefenster::zeigeStartthema(const QString& chmPfad, QWidget* besitzer) {
  ChmDatei datei;
  if (!datei.oeffne(chmPfad)) return false;
  const QString start = startthema(datei);
  return !start.isEmpty() && zeigeThema(chmPfad, start, besitzer);
}

bool Hilfefenster::istHilfedatei(const QString& chmPfad) {
  ChmDatei datei;
  return datei.oeffne(chmPfad);
}

Hilfefenster::Hilfefenster(QWidget* besitzer) : QMainWindow(besitzer, Qt::Window) {
  setObjectName(QStringLiteral("Hilfefenster"));
  setWindowTitle(QStringLiteral("Hilfe"));
  resize(780, 600);

  anzeige_ = new Seitenanzeige(datei_, this);
  anzeige_->setObjectName(QStringLiteral("Hilfeseite"));
  anzeige_->setAccessibleName(QStringLiteral("Hilfeseite"));
  setCentralWidget(anzeige_);

  auto* leiste = addToolBar(QStringLiteral("Navigation"));
  leiste->setObjectName(QStringLiteral("Hilfenavigation"));
  leiste->setMovable(false);
  leiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  zurueck_ = leiste->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Zur\u00FCck"));
  zurueck_->setShortcut(QKeySequence::Back);
  zurueck_->setEnabled(false);
  vorwaerts_ = leiste->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Vorw\u00E4rts"));
  vorwaerts_->setShortcut(QKeySequence::Forward);
  vorwaerts_->setEnabled(false);
  inhalt_ = leiste->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Inhalt"));

  connect(zurueck_, &QAction::triggered, anzeige_, &QTextBrowser::backward);
  connect(vorwaerts_, &QAction::triggered, anzeige_, &QTextBrowser::forward);
  connect(inhalt_, &QAction::triggered, this, &Hilfefenster::zeigeInhalt);
  connect(anzeige_, &QTextBrowser::backwardAvailable, zurueck_, &QAction::setEnabled);
  connect(anzeige_, &QTextBrowser::forwardAvailable, vorwaerts_, &QAction::setEnabled);
  connect(anzeige_, &QTextBrowser::anchorClicked, this, &Hilfefenster::folgeVerweis);
  connect(anzeige_, &QTextBrowser::sourceChanged, this, &Hilfefenster::seiteGewechselt);
  // Escape closes the help as it closes a dialog; the window it belongs to stays.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

QTextBrowser* Hilfefenster::browser() const { return anzeige_; }

void Hilfefenster::wechsleBesitzer(QWidget* besitzer) {
  // Taking another parent hides a window and may move it; it keeps its place on screen.
  const QRect lage = geometry();
  setParent(besitzer, Qt::Window);
  setGeometry(lage);
}

void Hilfefenster::zeige(ChmDatei datei, const QString& seite, const QString& anker) {
  const bool andereDatei = gleicheDatei(datei.pfad()) != gleicheDatei(datei_.pfad());
  datei_ = std::move(datei);
  const QUrl ziel = seitenUrl(seite, anker);
  const bool gleicheSeite = anzeige_->source().adjusted(QUrl::RemoveFragment) == ziel.adjusted(QUrl::RemoveFragment);
  anzeige_->setSource(ziel);
  if (andereDatei) {
    // The browser keeps a page it shows already; the same name in another file is another
    // page. The pages visited before belong to the other file: Back must not lead there.
    if (gleicheSeite) anzeige_->reload();
    anzeige_->clearHistory();
  }
}

void Hilfefenster::zeigeInhalt() {
  const QString start = startthema(datei_);
  if (!start.isEmpty()) anzeige_->setSource(seitenUrl(start));
}

void Hilfefenster::folgeVerweis(const QUrl& ziel) {
  const QUrl url = ziel.isRelative() ? anzeige_->source().resolved(ziel) : ziel;
  if (url.scheme() == schema) {
    anzeige_->setSource(url);
    return;
  }
  // Web addresses and mail links belong to the desktop's own programs.
  QDesktopServices::openUrl(url);
}

void Hilfefenster::seiteGewechselt(const QUrl& url) {
  const QString name = seitenName(url);
  const QString gespeichert = datei_.gespeicherterName(name);
  seite_ = gespeichert.isEmpty() ? name : gespeichert;
  const QString titel = anzeige_->documentTitle();
  setWindowTitle(titel.isEmpty() ? QStringLiteral("Hilfe") : titel);
}

}  // namespace varnelo::platform
