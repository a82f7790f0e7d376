#include "archive/dialoge/COpen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "archive/model/Listenmodell.h"
#include "editor/model/Anwendungszustand.h"
#include "editor/model/Datenbankpfade.h"
#include "controls/Dialogknoepfe.h"
#include "controls/Hilfeaufruf.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/kern/Pfade.h"
#include "storage/Archiv.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::archiv {
namespace {

QPushButton* knopf(QWidget* eltern, const char* nummer, const QString& text) {
  auto* k = new QPushButton(text, eltern);
  k->setObjectName(QString::fromLatin1(nummer));
  return k;
}

QGroupBox* gruppe(QWidget* eltern, const QString& titel, QWidget* inhalt) {
  auto* g = new QGroupBox(titel, eltern);
  auto* l = new QVBoxLayout(g);
  l->addWidget(inhalt);
  return g;
}

}  // namespace

void oeffneStapel(const std::vector<Stapel>& stapel, const Dokumenterzeugung& neuesDokument) {
  Oeffnungsauftrag& auftrag = anwendung().auftrag;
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
  const Anwendungszustand& z = anwendung();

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
  okBeiDoppelklick(liste(), [this] { bestaetigen(); });
  layout->addWidget(liste(), 1);

  auto* unten = new QHBoxLayout;
  auto* filterKnoepfe = new QWidget(this);
  auto* filterLayout = new QHBoxLayout(filterKnoepfe);
  QPushButton* alle = knopf(filterKnoepfe, "1005", QStringLiteral("&alle"));
  QPushButton* typ = knopf(filterKnoepfe, "1006", QStringLiteral("&Schildtype..."));
  QPushButton* grp = knopf(filterKnoepfe, "1007", QStringLiteral("&Gruppe..."));
  QPushButton* text = knopf(filterKnoepfe, "1008", QStringLiteral("&Textsuche..."));
  for (QPushButton* k : {alle, typ, grp, text}) filterLayout->addWidget(k);
  unten->addWidget(gruppe(this, QStringLiteral("obige Liste eingrenzen durch:"), filterKnoepfe));

  auto* beschreibung = new QLabel(QStringLiteral("alle"), this);
  beschreibung->setObjectName(QStringLiteral("1026"));
  setzeBeschreibung(beschreibung);
  unten->addWidget(gruppe(this, QStringLiteral("Liste eingerenzt durch:"), beschreibung));

  QPushButton* loeschKnopf = knopf(this, "3", QStringLiteral("&Löschen"));
  unten->addWidget(gruppe(this, QStringLiteral("Schild"), loeschKnopf));
  QPushButton* markieren = knopf(this, "4", QStringLiteral("All&e markieren"));
  unten->addWidget(gruppe(this, QStringLiteral("markieren"), markieren));
  layout->addLayout(unten);
  layout->addLayout(verzeichnisZeile);
  layout->addWidget(dialogknoepfe(this, [this] { bestaetigen(); },
                                  [] { rufeHilfeThema(QStringLiteral("Open.htm")); }));

  connect(alle, &QPushButton::clicked, this, &COpen::filterAlle);
  connect(typ, &QPushButton::clicked, this, &COpen::filterSchildtyp);
  connect(grp, &QPushButton::clicked, this, &COpen::filterGruppe);
  connect(text, &QPushButton::clicked, this, &COpen::filterTextsuche);
  connect(loeschKnopf, &QPushButton::clicked, this, &COpen::loeschen);
  connect(markieren, &QPushButton::clicked, this, &COpen::alleMarkieren);

  beschreibung->setText(filter().beschreibung());
  fuelleListe();
}

void COpen::bestaetigen() {
  const std::vector<Markierung> markiert = markierteZeilen();
  if (markiert.empty()) {
    hinweis(1000);
    return;
  }
  std::vector<Stapel> stapel;
  try {
    stapel = bildeStapel(markiert);
  } catch (const storage::Datenbankfehler& fehler) {
    zeigeFehler(fehler);
    return;
  }
  oeffneStapel(stapel, neuesDokument_);
  accept();
}

void COpen::loeschen() {
  const std::vector<Markierung> markiert = markierteZeilen();
  if (markiert.size() != 1) {
    hinweis(1001);
    return;
  }
  const Markierung& m = markiert.front();
  if (m.position < 0) return;
  const std::string archiv = findeOhneGrossKlein(archivPfad(m.formatDatei));
  try {
    if (!storage::loescheGespeicherteZeile(archiv, m.position)) return;
  } catch (const storage::Datenbankfehler& fehler) {
    zeigeFehler(fehler);
    return;
  }
  if (geloescht_) geloescht_(archiv, m.position);
  fuelleListe();
}

}  // namespace varnelo::archiv
