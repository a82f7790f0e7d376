/*
 * Lets the user choose the data directory and, if wanted, a database server for the archive. The
 * constructor offers the stored folder or a default and shows the server which that folder names.
 * verbindungPruefen only tries the connection and reports; uebernehmen is the path that stores. It
 * checks the folder, offers to copy the installed data if the folder has none, checks the server
 * entry, then writes the path to the installation file and the server to a file of the data
 * directory. Both methods use serverangabeZulaessig, and a refusal leaves the dialog open.
 */
#include "CDaten_Verzeichnis.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "Datenbaum.h"
#include "Ordnerwahl.h"
#include "controls/Hilfeaufruf.h"
#include "controls/Knopf.h"
#include "editor/model/Archivort.h"
#include "platform/desktop/Installationsdatei.h"
#include "platform/desktop/Netzlaufwerk.h"
#include "platform/desktop/Paketinstallation.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "storage/Datenbankfehler.h"
#include "storage/Servermodul.h"

namespace varnelo::app {

namespace tn = platform::textnummer;

CDaten_Verzeichnis::CDaten_Verzeichnis(std::string programmOrdner, std::string installationsDatei, QWidget* eltern)
    : QDialog(eltern),
      programmOrdner_(platform::mitTrenner(std::move(programmOrdner))),
      installationsDatei_(std::move(installationsDatei)) {
  setObjectName(QStringLiteral("192"));
  setWindowTitle(QStringLiteral("Daten-Verzeichnis"));
  controls::setzeHilfeseite(this, QStringLiteral("Daten_Verzeichnis.htm"));

  auto* hinweisText =
      new QLabel(QStringLiteral("Stellen Sie hier das Daten-Verzeichins ein, in dem Ihre Daten liegen."), this);
  hinweisText->setWordWrap(true);

  // The examples show the forms a folder takes here: a mounted share of a file server, or a
  // folder on this computer.
  auto* beispiele = new QGridLayout;
  beispiele->addWidget(new QLabel(QStringLiteral("File-Server:"), this), 0, 0);
  beispiele->addWidget(new QLabel(QStringLiteral("/mnt/Computername/FreigabeName/Data"), this), 0, 1);
  beispiele->addWidget(new QLabel(QStringLiteral("Einzel PC:"), this), 1, 0);
  beispiele->addWidget(new QLabel(QStringLiteral("/Verzeichnisname/Data"), this), 1, 1);
  beispiele->setColumnStretch(1, 1);

  const Ordnerzeile ordnerZeile = baueOrdnerzeile(this);
  ordner_ = ordnerZeile.ordner;
  // The chosen folder is read with its caption, not as a text on its own.
  auto* ordnerText = new QLabel(QStringLiteral("Daten-Verzeichnis:"), this);
  ordnerText->setBuddy(ordner_);
  ordnerZeile.zeile->insertWidget(0, ordnerText);

  fortschritt_ = new QProgressBar(this);
  fortschritt_->setObjectName(QStringLiteral("1167"));
  // A placeholder range; kopiereDaten sets the real one from the number of entries to copy.
  fortschritt_->setRange(0, 100);
  fortschritt_->setValue(0);
  fortschritt_->setTextVisible(false);
  fortschritt_->setAccessibleName(QStringLiteral("Fortschritt des Kopierens"));

  // The archive on a database server, for offices beyond a shared folder.
  auto* serverGruppe = new QGroupBox(QStringLiteral("Archiv auf einem Datenbankserver (PostgreSQL)"), this);
  auto* serverText = new QLabel(
      QStringLiteral("Leer lassen, wenn das Archiv in den Dateien des Daten-Verzeichnisses bleibt. Sonst die "
                     "Verbindung, zum Beispiel: host=akten.example port=5432 dbname=varnelo user=buero. "
                     "Das Passwort steht nicht hier, sondern in der Datei .pgpass Ihres persönlichen Ordners."),
      serverGruppe);
  serverText->setWordWrap(true);
  auto* serverName = new QLabel(QStringLiteral("&Verbindung:"), serverGruppe);
  server_ = new QLineEdit(serverGruppe);
  server_->setObjectName(QStringLiteral("Archivserver"));
  server_->setPlaceholderText(QStringLiteral("host=akten.example port=5432 dbname=varnelo user=buero"));
  serverName->setBuddy(server_);
  server_->setAccessibleName(QStringLiteral("Verbindung zum Archivserver"));
  auto* pruefenKnopf = new QPushButton(QStringLiteral("Verbindung prüfen"), serverGruppe);
  pruefenKnopf->setObjectName(QStringLiteral("VerbindungPruefen"));
  pruefenKnopf->setAccessibleName(QStringLiteral("Verbindung prüfen"));
  // Push buttons in a QDialog act as the default button while they have the focus; this one must
  // not take that role from the button that takes the settings over.
  pruefenKnopf->setAutoDefault(false);
  pruefung_ = new QLabel(serverGruppe);
  pruefung_->setObjectName(QStringLiteral("Pruefergebnis"));
  pruefung_->setWordWrap(true);
  pruefung_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Shown once there is a result: an empty text would be read out under the group's name.
  pruefung_->hide();
  auto* serverZeile = new QHBoxLayout;
  serverZeile->addWidget(serverName);
  serverZeile->addWidget(server_, 1);
  serverZeile->addWidget(pruefenKnopf);
  auto* serverLayout = new QVBoxLayout(serverGruppe);
  serverLayout->addWidget(serverText);
  serverLayout->addLayout(serverZeile);
  serverLayout->addWidget(pruefung_);
  connect(pruefenKnopf, &QPushButton::clicked, this, &CDaten_Verzeichnis::verbindungPruefen);

  auto* uebernehmenKnopf = controls::knopf(QStringLiteral("&Übernehmen"), 1, this);
  uebernehmenKnopf->setDefault(true);
  // The dialog opens on the folder it offers: Return at once takes it, Return on another
  // button (Durchsuchen) presses that one.
  uebernehmenKnopf->setFocus();
  auto* spaeterKnopf = controls::knopf(QStringLiteral("Einstellung später vornehmen"), 2, this);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  knoepfe->addWidget(uebernehmenKnopf);
  knoepfe->addWidget(spaeterKnopf);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hinweisText);
  layout->addLayout(beispiele);
  layout->addLayout(ordnerZeile.zeile);
  layout->addWidget(fortschritt_);
  layout->addWidget(serverGruppe);
  layout->addLayout(knoepfe);

  connect(uebernehmenKnopf, &QPushButton::clicked, this, &CDaten_Verzeichnis::uebernehmen);
  connect(spaeterKnopf, &QPushButton::clicked, this, &QDialog::reject);

  // An empty path is replaced by the default for this program folder. That is only an offer:
  // nothing is stored before uebernehmen gets through its checks.
  std::string pfad = platform::Installationsdatei(installationsDatei_).datenVerzeichnis();
  if (pfad.empty()) pfad = platform::vorgabeDatenVerzeichnisVon(programmOrdner_);
  ordner_->setText(QString::fromStdString(pfad));
  serverBeimOeffnen_ = editor::archivserverVon(pfad);
  server_->setText(QString::fromStdString(serverBeimOeffnen_));
}

QString CDaten_Verzeichnis::archivserver() const { return server_->text(); }

// The label starts hidden, so it has to be shown along with its first text; later calls just
// replace the text.
void CDaten_Verzeichnis::zeigePruefung(const QString& text) {
  pruefung_->setText(text);
  pruefung_->show();
}

// Answers whether the entry may be stored and, if not, shows the reason under the field. iniZuLang
// gives an empty text when the value fits, otherwise the message to show.
bool CDaten_Verzeichnis::serverangabeZulaessig(const std::string& verbindung) {
  // What every workstation could not read whole is not written.
  if (const std::string zuLang = platform::iniZuLang("Archiv", "Server", verbindung, platform::iniPufferHilfe,
                                                     platform::installationsDateiname);
      !zuLang.empty()) {
    zeigePruefung(QString::fromStdString(zuLang));
    return false;
  }
  // A password is refused because the entry is kept in the data directory, where the workstations
  // that share it read it; the dialog's text points to .pgpass instead.
  if (!storage::servermodul::nenntPasswort(verbindung)) return true;
  zeigePruefung(QString::fromStdString(storage::servermodul::passwortmeldung()));
  return false;
}

void CDaten_Verzeichnis::verbindungPruefen() {
  // Trimmed as in uebernehmen, so the test uses the same text that would be stored.
  const std::string verbindung = server_->text().trimmed().toStdString();
  if (verbindung.empty()) {
    zeigePruefung(QStringLiteral("Es ist kein Server angegeben: das Archiv bleibt in den Dateien."));
    return;
  }
  // An entry that could not be stored is not tried either.
  if (!serverangabeZulaessig(verbindung)) return;
  // Override cursors are stacked, so this one needs its own restore below. A database error has
  // become a message by then and does not skip it.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    zeigePruefung(QString::fromStdString(storage::servermodul::pruefeArchivserver(verbindung)));
  } catch (const storage::Datenbankfehler& f) {
    zeigePruefung(QString::fromStdString(f.what()));
  }
  QApplication::restoreOverrideCursor();
}

QString CDaten_Verzeichnis::gewaehlterOrdner() const { return ordner_->text(); }

std::string CDaten_Verzeichnis::installierteDaten() const { return platform::installierteDatenVon(programmOrdner_); }

// The order matters: neither path nor server is stored until both have passed their checks. The
// copy comes before the server check, so a refused server entry leaves the copied data in place;
// on the next press a register.mdb found there skips the question.
void CDaten_Verzeichnis::uebernehmen() {
  std::string ordner = ordner_->text().toStdString();
  if (ordner.empty()) {
    platform::hinweis(tn::EingabeFehlt);
    return;
  }
  // Never cut: the shorter path would name another folder.
  if (const std::string zuLang = platform::iniZuLang("Daten", "Path", ordner, platform::iniPuffer, installationsDatei_);
      !zuLang.empty()) {
    platform::meldungen().fehler(QString::fromStdString(zuLang), platform::hinweisTitel());
    return;
  }
  // From here on the folder ends in a separator, which the file name appended below relies on.
  ordner = platform::mitTrenner(ordner);
  // Data installed by a package are not accepted as the data directory. The notice names the
  // refused folder and the user's own data directory.
  if (platform::istInstallierteDatenEinesPakets(ordner, programmOrdner_)) {
    platform::hinweis(tn::InstallierteDaten,
                      {QString::fromStdString(ordner), QString::fromStdString(platform::benutzerDatenVerzeichnis())});
    return;
  }
  // register.mdb is the sign that a folder holds data. Declining the copy ends here, with nothing
  // stored and the dialog still open.
  if (!platform::dateiExistiert(platform::findeOhneGrossKlein(ordner + "register.mdb"))) {
    if (!platform::frage(tn::DatenKopieren)) return;
    kopiereDaten(ordner);
  }
  const std::string server = server_->text().trimmed().toStdString();
  if (!serverangabeZulaessig(server)) return;
  // The path is stored on each successful run, the server only on a change. If the folder names
  // "host=a", the same text writes nothing, "host=b" is stored, and an empty field clears the
  // entry, provided the file exists.
  platform::Installationsdatei(installationsDatei_).schreibeDatenPfad(ordner);
  // The server belongs to the data directory: every workstation that uses it finds it there.
  // A directory that never named one gets no file of its own for an empty entry.
  if (server != editor::archivserverVon(ordner) &&
      (!server.empty() || platform::dateiExistiert(editor::archivortDatei(ordner))))
    platform::Installationsdatei(editor::archivortDatei(ordner)).schreibeArchivServer(server);
  // Set only now, in its final form with the separator, so a cancelled or refused dialog does not
  // leave a new folder here.
  datenVerzeichnis_ = ordner;
  accept();
}

// Copies the installed data into ziel and moves the bar on by one for each step reported.
void CDaten_Verzeichnis::kopiereDaten(const std::string& ziel) {
  const std::string quelle = platform::findeOhneGrossKlein(installierteDaten());
  // With 3 entries counted and 5 steps reported, the bar goes to 3 and stays there. A count of 0
  // makes Qt show a busy bar, which the step function leaves alone, since 0 < 0 is false.
  fortschritt_->setRange(0, zaehleEintraege(quelle));
  fortschritt_->setValue(0);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The offered folder of a new user does not exist yet.
  platform::legeBenutzerordnerAn(ziel);
  kopiereDatenbaum(quelle, ziel, [this] {
    // The bar stops at its end; the steps may outnumber the counted entries.
    if (fortschritt_->value() < fortschritt_->maximum()) fortschritt_->setValue(fortschritt_->value() + 1);
  });
  QApplication::restoreOverrideCursor();
}

}  // namespace varnelo::app
