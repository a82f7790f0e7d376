/*
 * Shows a dialog that explains the trouble with CHM help over a network and copies two help files
 * into a chosen folder. The constructor builds the window and fills it from the settings file;
 * from then on the folder label holds the choice. uebernehmen reads that label, copies both files
 * and, only when both are in place, writes the folder to the settings and closes the dialog. An
 * empty folder or a failed copy shows a notice and leaves the dialog open.
 */
#include "CCHM_Hilfe_remote.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "Ordnerwahl.h"
#include "controls/Hilfeaufruf.h"
#include "controls/Knopf.h"
#include "platform/desktop/Paketinstallation.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"

namespace fs = std::filesystem;

namespace varnelo::app {

namespace tn = platform::textnummer;

namespace {

QLabel* text(const QString& inhalt, QWidget* eltern) {
  auto* t = new QLabel(inhalt, eltern);
  t->setWordWrap(true);
  return t;
}

// The address fields have no caption of their own (the paragraphs around them are texts of
// their own), so each is named after its place among the links.
QLineEdit* adresse(int nummer, const QString& name, const std::string& wert, QWidget* eltern) {
  // A read-only field rather than a label, so the address can be selected and copied. The cursor
  // goes to the front so that a long address shows its beginning.
  auto* feld = new QLineEdit(QString::fromStdString(wert), eltern);
  feld->setObjectName(QString::number(nummer));
  feld->setAccessibleName(name);
  feld->setReadOnly(true);
  feld->setCursorPosition(0);
  return feld;
}

// Replaces the file at the destination. Choosing the program folder itself leaves the help
// files where they are, which is what the user asked for, not a failure.
bool kopiereErsetzend(const fs::path& quelle, const fs::path& ziel) {
  // copy_file treats copying a file onto itself as an error, so that case is answered first. When
  // the destination does not exist yet, equivalent returns false and may set the error code; that
  // is the usual first copy, so the code is cleared and the copy decides the result.
  std::error_code fehler;
  if (fs::equivalent(quelle, ziel, fehler)) return true;
  fehler.clear();
  return fs::copy_file(quelle, ziel, fs::copy_options::overwrite_existing, fehler) && !fehler;
}

}  // namespace

// The program folder gets its trailing separator once, here. uebernehmen uses it in this form as a
// key in the user's settings, so another spelling would put the entry under a different name.
CCHM_Hilfe_remote::CCHM_Hilfe_remote(std::string programmOrdner, std::string einstellungsDatei,
                                     std::optional<std::string> computer, QWidget* eltern)
    : QDialog(eltern),
      programmOrdner_(platform::mitTrenner(std::move(programmOrdner))),
      einstellungsDatei_(std::move(einstellungsDatei)),
      computer_(std::move(computer)) {
  setObjectName(QStringLiteral("161"));
  setWindowTitle(QStringLiteral("Hilfe"));
  controls::setzeHilfeseite(this, QStringLiteral("CHMHilfe_remote.htm"));

  auto* achtung = new QLabel(QStringLiteral("Achtung !"), this);
  QFont fett = achtung->font();
  fett.setBold(true);
  achtung->setFont(fett);

  auto* warnung =
      text(QStringLiteral("Sofern Sie das Microsoft Sicherheitsupdate Nr. 896358, Nr. 890175 oder ein vergleichbares "
                          "Microsoft Update eingespielt haben, kann es zu Problemen, bei der Ausführung von CHM "
                          "Hilfedateien, im Netzwerk kommen. Nähere Informationen finden Sie hierzu unter:"),
           this);
  auto* link1 =
      adresse(1094, QStringLiteral("Link 1"),
              platform::iniLesen("CHM", "Link1", chmLink1Vorgabe, platform::iniPufferHilfe, einstellungsDatei_), this);
  auto* link2 =
      adresse(1095, QStringLiteral("Link 2"),
              platform::iniLesen("CHM", "Link2", chmLink2Vorgabe, platform::iniPufferHilfe, einstellungsDatei_), this);
  auto* oder = text(QStringLiteral("oder"), this);
  auto* link3 =
      adresse(1096, QStringLiteral("Link 3"),
              platform::iniLesen("CHM", "Link3", chmLink3Vorgabe, platform::iniPufferHilfe, einstellungsDatei_), this);

  auto* eingriff =
      text(QStringLiteral("Das Problem könnte durch einen Eingriff in Ihr Betriebssystem, wie in den oben angeführten "
                          "Links beschrieben, behoben werden."),
           this);
  auto* abstand =
      text(QStringLiteral("Wir nehmen ausdrücklich Abstand von dieser Lösung und schlagen Ihnen in einem solchen Fall "
                          "vor, die Hilfedateien auf jeweiligen lokalen Rechner (Client) zu kopieren. Die nachfolgende "
                          "Funktionalität ist Ihnen hierbei behilflich."),
           this);

  auto* kopierenIn = text(QStringLiteral("1. Kopieren in"), this);
  const Ordnerzeile ordnerZeile = baueOrdnerzeile(this);
  ordner_ = ordnerZeile.ordner;
  // With no stored path the label stays empty, and uebernehmen then stops with a notice instead of
  // copying.
  ordner_->setText(QString::fromStdString(platform::iniLesenGanz("CHM", "Path", "", einstellungsDatei_)));
  // The caption is tied to the browse button, the control that changes the folder, and not to the
  // label that shows it.
  kopierenIn->setBuddy(ordnerZeile.durchsuchen);

  auto* uebernehmenText = text(QStringLiteral("2. CHM-Dateien kopieren und Daten übernehmen"), this);
  auto* uebernehmenKnopf = controls::knopf(QStringLiteral("CHM-Dateien &übernehmen"), 1, this);
  uebernehmenKnopf->setDefault(true);
  // The dialog opens on the folder it offers: Return at once takes it, Return on another
  // button (Durchsuchen) presses that one.
  uebernehmenKnopf->setFocus();
  auto* spaeterText = text(
      QStringLiteral("Nein, ich möchte diese Einstellung zu einem späteren Zeitpunkt im Menü: Datei - Einstellung - "
                     "vornehmen."),
      this);
  auto* spaeterKnopf = controls::knopf(QStringLiteral("Einstellung später vornehmen"), 2, this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(achtung);
  layout->addWidget(warnung);
  layout->addWidget(link1);
  layout->addWidget(link2);
  layout->addWidget(oder);
  layout->addWidget(link3);
  layout->addWidget(eingriff);
  layout->addWidget(abstand);
  layout->addSpacing(8);
  layout->addWidget(kopierenIn);
  layout->addLayout(ordnerZeile.zeile);
  layout->addWidget(uebernehmenText);
  layout->addWidget(uebernehmenKnopf, 0, Qt::AlignLeft);
  layout->addWidget(spaeterText);
  layout->addWidget(spaeterKnopf, 0, Qt::AlignLeft);
  setMinimumWidth(560);

  // uebernehmen closes the dialog itself once it has succeeded, so this button is not connected to
  // accept. The other one leaves without copying or writing anything.
  connect(uebernehmenKnopf, &QPushButton::clicked, this, &CCHM_Hilfe_remote::uebernehmen);
  connect(spaeterKnopf, &QPushButton::clicked, this, &QDialog::reject);
}

// Gives the text of the label, so a folder picked but not yet taken over shows up here too.
QString CCHM_Hilfe_remote::gewaehlterOrdner() const { return ordner_->text(); }

void CCHM_Hilfe_remote::uebernehmen() {
  const std::string ordner = ordner_->text().left(platform::iniPufferHilfe - 1).toStdString();
  if (ordner.empty()) {
    platform::hinweis(tn::EingabeFehlt);
    return;
  }
  const fs::path ziel(platform::mitTrenner(ordner));
  // Both files are needed: a folder without the first-steps help would only fail later, when
  // that help is asked for.
  const std::string installiert = platform::installierterOrdnerVon(programmOrdner_);
  // Both copies are tried before either result is looked at, so a failure of the first does not
  // keep the second from running. When only one succeeds, its file stays in the destination, but
  // no setting is written.
  const bool ersteSchritte = kopiereErsetzend(installiert + "e1.chm", ziel / "e1.chm");
  const bool alle = kopiereErsetzend(installiert + "Varnelo.chm", ziel / "Varnelo.chm");
  if (!ersteSchritte || !alle) {
    platform::hinweis(tn::DateienNichtKopiert);
    return;
  }
  // The folder is stored up to three times: for the settings file as a whole, for this computer if
  // its name is known, and in the user's own file under the program folder. The constructor reads
  // the first one back. The writes follow the copies, so that no new entry names a folder whose
  // copy failed.
  platform::iniSchreiben("CHM", "Path", ordner, einstellungsDatei_);
  if (computer_) platform::iniSchreiben("CHM", *computer_, ordner, einstellungsDatei_);
  platform::iniSchreiben("CHM", programmOrdner_, ordner, platform::benutzerIniVon(programmOrdner_));
  accept();
}

}  // namespace varnelo::app
