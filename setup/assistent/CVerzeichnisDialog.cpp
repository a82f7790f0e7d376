/*
 * Lets the user type or browse for the installation folder and accepts only a path that passes
 * pruefeZielordner(). Browsing merely fills the edit field; the check comes in accept(), so typed
 * and browsed paths meet the same rules. ordner() keeps the folder passed in until a path is
 * accepted.
 */
#include "CVerzeichnisDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/Knopf.h"
#include "platform/desktop/Laufwerke.h"
#include "platform/desktop/Systemordner.h"
#include "platform/kern/Textvergleich.h"
#include "setup/assistent/Setupmeldungen.h"
#include "setup/assistent/Setupseite.h"
#include "setup/assistent/Shelldienst.h"
#include "setup/kern/Setuptexte.h"

namespace varnelo::setup {

namespace {
constexpr int maxLaenge = 99;
}

// The first failing test decides the answer, so a system folder with a star in it counts as
// systemordner. zuKurz also stands for a path over 99 characters or one that is not absolute: "/a"
// and "abc" both fail, "/ab" passes this test.
Ordnerpruefung pruefeZielordner(const QString& pfad) {
  // "A drive letter and a colon" becomes an absolute path: the text begins with "/".
  if (pfad.size() < 3 || pfad.size() > maxLaenge || !pfad.startsWith(QLatin1Char('/'))) return Ordnerpruefung::zuKurz;
  const std::string text = pfad.toStdString();
  // Trailing slashes go so that the folder itself matches too: "/win/" becomes "/win", and
  // "/WIN/abc" is cut to "/WIN" and compared without regard to case.
  std::string windows = platform::windowsOrdner();
  while (windows.size() > 1 && windows.back() == '/') windows.pop_back();
  if ((text.size() >= windows.size() &&
       platform::gleichOhneGrossKlein(std::string_view(text).substr(0, windows.size()), windows)) ||
      platform::istSystemordner(text))
    return Ordnerpruefung::systemordner;
  if (pfad.contains(QLatin1Char('*'))) return Ordnerpruefung::stern;
  // A dot is refused anywhere in the path, so "/opt/app.1" fails.
  if (pfad.contains(QLatin1Char('?')) || pfad.contains(QLatin1Char('.'))) return Ordnerpruefung::punktOderFrage;
  return Ordnerpruefung::gut;
}

CVerzeichnisDialog::CVerzeichnisDialog(const QString& zielOrdner, QWidget* eltern)
    : QDialog(eltern), ordner_(zielOrdner) {
  setObjectName(QStringLiteral("317"));
  setWindowTitle(text(216));
  auto* spalte = new QVBoxLayout(this);
  auto* label = new QLabel(text(217), this);
  label->setObjectName(QStringLiteral("100"));
  edit_ = new QLineEdit(zielOrdner.left(maxLaenge), this);
  edit_->setObjectName(QStringLiteral("200"));
  edit_->setMaxLength(maxLaenge);
  edit_->selectAll();
  edit_->setAccessibleName(controls::ohneKuerzel(label->text()).remove(QLatin1Char(':')));
  label->setBuddy(edit_);
  auto* reihe = new QHBoxLayout;
  reihe->addWidget(label);
  reihe->addWidget(edit_, 1);
  auto* suchen = controls::knopf(text(194), 999, this);
  reihe->addWidget(suchen);
  spalte->addLayout(reihe);
  spalte->addWidget(okUndAbbrechen(this));
  connect(suchen, &QPushButton::clicked, this, &CVerzeichnisDialog::durchsuchen);
  resize(520, sizeHint().height());
}

// The home folder is expanded first, because the check wants a leading "/" and measures the length
// of the full path. A refusal leaves the dialog open and ordner_ untouched.
void CVerzeichnisDialog::accept() {
  // "~/..." names the home folder, as in every file dialog of the desktop.
  QString pfad = QString::fromStdString(platform::mitHeimOrdner(edit_->text().toStdString()));
  pfad.replace(QLatin1Char(' '), QLatin1Char('_'));
  switch (pruefeZielordner(pfad)) {
    case Ordnerpruefung::zuKurz:
      QApplication::beep();
      edit_->setFocus();
      return;
    case Ordnerpruefung::systemordner:
      meldeHinweis(226, 216);
      return;
    case Ordnerpruefung::stern:
    case Ordnerpruefung::punktOderFrage:
      meldeFehler(226, 160);
      return;
    case Ordnerpruefung::gut:
      break;
  }
  // The changed text is kept, not what the field shows: "/opt/my app" is stored as "/opt/my_app".
  ordner_ = pfad;
  QDialog::accept();
}

void CVerzeichnisDialog::durchsuchen() {
  const auto gewaehlt = shell().waehleOrdner(text(194), this);
  if (!gewaehlt) return;
  // A folder on a CD-ROM does not reach the field.
  if (platform::liegtAufCdRom(gewaehlt->toStdString())) {
    frageJaNein(221, 216);
    return;
  }
  edit_->setText(*gewaehlt);
}

}  // namespace varnelo::setup
