#include "archive/dialoge/COpen.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/zustand/Programmzustand.h"
#include "archive/model/Listenmodell.h"
#include "controls/Dialogknoepfe.h"
#include "controls/Hilfeaufruf.h"
#include "controls/Knopf.h"
#include "editor/model/Datenbankpfade.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::archive {

namespace tn = platform::textnummer;

void oeffneStapel(const std::vector<Stapel>& stapel, const Dokumenterzeugung& neuesDokument) {
  editor::Oeffnungsauftrag& auftrag = app::anwendung().auftrag;
  for (const Stapel& s : stapel) {
    fuelleAuftrag(auftrag, s);
    if (neuesDokument) neuesDokument(QString::fromStdString(s.bogenName));
    auftrag.zuruecksetzen();
  }
}

COpen::COpen(Dokumenterzeugung neuesDokument, Loeschmeldung geloescht, QWidget* eltern)
    : Archivlistendialog(Listenart::Oeffnen, {288, 88}, eltern),
      neuesDokument_(std::move(neuesDokument)),
      geloescht_(std::move(geloescht)) {
  setObjectName(QStringLiteral("131"));
  setWindowTitle(QStringLiteral("Schilder öffnen"));
  resize(958, 540);  // 479 x 270 dialog units
  const editor::Anwendungszustand& z = app::anwendung();

  auto* layout = new QVBoxLayout(this);
  auto* marke = new QLabel(QString::fromStdString(z.marke.text), this);
  marke->setObjectName(QStringLiteral("1166"));
  layout->addWidget(marke);
  auto* verzeichnisZeile = new QHBoxLayout;
  auto* verzeichnisText = new QLabel(QStringLiteral("Daten-Verzeichnis:"), this);
  verzeichnisText->setObjectName(QStringLiteral("1167"));
  auto* verzeichnis = new QLabel(QString::fromStdString(z.datenVerzeichnis), this);
  verzeichnis->setObjectName(QStringLiteral("1093"));
  // The path reads as shown; the caption beside it labels it.
  verzeichnis->setTextFormat(Qt::PlainText);
  verzeichnisText->setBuddy(verzeichnis);
  verzeichnisZeile->addWidget(verzeichnisText);
  verzeichnisZeile->addWidget(verzeichnis, 1);

  liste()->horizontalHeader()->setSectionsMovable(true);
  liste()->horizontalHeader()->setSectionsClickable(true);
  connect(liste()->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int spalte) { modell()->sortiere(spalte); });
  controls::okBeiDoppelklick(liste(), [this] { bestaetigen(); });
  layout->addWidget(liste(), 1);

  auto* unten = new QHBoxLayout;
  unten->addWidget(filtergruppe(1005));
  unten->addWidget(beschreibungsgruppe(QStringLiteral("Liste eingerenzt durch:"), 1026));
  auto* schild = new QGroupBox(QStringLiteral("Schild"), this);
  auto* schildSpalte = new QVBoxLayout(schild);
  QPushButton* loeschKnopf = controls::knopf(QStringLiteral("&Löschen"), 3, schild);
  schildSpalte->addWidget(loeschKnopf);
  unten->addWidget(schild);
  unten->addWidget(markiergruppe(QStringLiteral("All&e markieren"), 4));
  layout->addLayout(unten);
  layout->addLayout(verzeichnisZeile);
  layout->addWidget(controls::dialogknoepfe(
      this, [this] { bestaetigen(); }, QStringLiteral("Open.htm")));

  connect(loeschKnopf, &QPushButton::clicked, this, &COpen::loeschen);
  fuelleListe();
}

void COpen::bestaetigen() {
  const std::vector<Markierung> markiert = markierteZeilen();
  if (markiert.empty()) {
    platform::hinweis(tn::MindestensEinenEintragMarkieren);
    return;
  }
  std::vector<Markierung> da = markiert;
  std::vector<Stapel> stapel;
  try {
    // The list may be older than the archive: each label is opened where it stands now.
    const std::vector<Markierung> weg = nachKennungen(da);
    if (!weg.empty()) {
      platform::hinweis(tn::SchilderGeloescht, QString::number(weg.size()));
      if (da.empty()) {
        fuelleListe();
        return;
      }
    }
    stapel = bildeStapel(da);
  } catch (const storage::Datenbankfehler& fehler) {
    platform::zeigeFehler(fehler);
    return;
  }
  oeffneStapel(stapel, neuesDokument_);
  accept();
}

void COpen::loeschen() {
  const std::vector<Markierung> markiert = markierteZeilen();
  if (markiert.size() != 1) {
    platform::hinweis(tn::EintragInListeMarkieren);
    return;
  }
  const Markierung& m = markiert.front();
  if (m.position < 0) return;
  const std::string archiv = platform::findeOhneGrossKlein(editor::archivPfad(m.formatDatei));
  storage::Archivablage& ablage = storage::archivablage(archiv);
  int position = m.position;
  try {
    // By the row's identity: rows before it may have gone since the list was filled.
    if (m.kennung != 0) position = ablage.loescheGespeicherteKennung(archiv, m.kennung);
    else if (!ablage.loescheGespeicherteZeile(archiv, m.position)) return;
  } catch (const storage::Datenbankfehler& fehler) {
    platform::zeigeFehler(fehler);
    return;
  }
  if (position < 0) {
    platform::hinweis(tn::SchildGeloescht);
    fuelleListe();
    return;
  }
  if (geloescht_) geloescht_(archiv, position);
  fuelleListe();
}

}  // namespace varnelo::archive
