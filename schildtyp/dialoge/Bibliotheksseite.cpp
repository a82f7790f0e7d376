/*
 * Lets the user search the label-sheet library and turns the chosen sheet into the design the
 * wizard's pages share. Entering the page reads the library and runs the search; each change of
 * the search text rebuilds the list, and the current row then decides the hint, the proposed name
 * and the preview. Until validatePage() runs, the choice stays in this page and daten_ is only
 * read. Hits and choice are pointers handed out by the search, so every new reading has to be
 * followed by a new search.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "controls/Beschriftung.h"
#include "schildtyp/bibliothek/Etikettenbibliothek.h"
#include "schildtyp/dialoge/Bogenvorschau.h"
#include "schildtyp/dialoge/Schildtypseiten.h"

namespace varnelo::schildtyp {
namespace {

using platform::Millimeter;

// The sheet and layout of a library entry as the designer plans them: one grid as the layout
// page would give it, several grids as the places of their labels.
Bogenentwurf entwurfAus(const Bibliothekseintrag& e, const Bogenentwurf& bisher) {
  // Starting from the design so far keeps the field and logo settings, which a library entry does
  // not bring.
  Bogenentwurf neu = bisher;
  neu.bogenBreite = e.papierBreite;
  neu.bogenHoehe = e.papierHoehe;
  // 2 is landscape and 1 portrait; a square sheet counts as portrait.
  neu.ausrichtung = e.papierBreite > e.papierHoehe ? 2 : 1;
  // Fixed fields, logos and places from an earlier choice belong to another sheet and have to go
  // before the new grid is set.
  neu.festeFelder.reset();
  neu.festeLogos.reset();
  neu.festeLagen.reset();
  Raster& r = neu.raster;
  r.breite = e.breite;
  r.hoehe = e.hoehe;
  r.ecke = e.ecke;
  if (!e.raster.empty()) {
    const Bibliotheksraster& g = e.raster.front();
    r.spalten = g.nx;
    r.zeilen = g.ny;
    r.links = g.x0;
    r.oben = g.y0;
    r.schrittX = g.dx;
    r.schrittY = g.dy;
  }
  // One step in x and one in y cannot describe several grids, so each label gets its own place. A
  // grid of 2 x 3 and one of 1 x 3 give 6 + 3 = 9 places, in the order of the grids and row by row
  // within each.
  if (e.raster.size() > 1) {
    std::vector<Aufkleberlage> lagen;
    for (const Bibliotheksraster& g : e.raster)
      for (int y = 0; y < g.ny; ++y)
        for (int x = 0; x < g.nx; ++x)
          lagen.push_back(
              {Millimeter(g.x0 + x * g.dx), Millimeter(g.y0 + y * g.dy), Millimeter(e.breite), Millimeter(e.hoehe)});
    neu.festeLagen = lagen;
  }
  return neu;
}

// An unusable entry keeps its place in the list and carries the reason in its text.
QString anzeige(const Bibliothekseintrag& e) {
  QString text = e.marke + QLatin1Char(' ') + e.teil;
  if (!e.beschreibung.isEmpty()) text += QStringLiteral(" – ") + e.beschreibung;
  if (!e.brauchbar()) text += QStringLiteral(" (nicht verwendbar: ") + e.unbrauchbar + QLatin1Char(')');
  return text;
}

}  // namespace

// Row i of the list widget stands for treffer[i]. Both treffer and gewaehlt are borrowed pointers
// and own nothing.
struct Bibliotheksseite::Bibliothek {
  Etikettenbibliothek inhalt;
  std::vector<const Bibliothekseintrag*> treffer;
  const Bibliothekseintrag* gewaehlt = nullptr;
};

Bibliotheksseite::Bibliotheksseite(Assistentdaten& daten) : daten_(daten), bibliothek_(std::make_unique<Bibliothek>()) {
  setTitle(QStringLiteral("Aus der Etikettenbibliothek"));
  setSubTitle(QStringLiteral("Suchen Sie den Bogen nach Hersteller und Artikelnummer, etwa „Zweckform 4760“."));
  auto* spalte = new QVBoxLayout(this);
  suche_ = controls::beschriftetesFeld<QLineEdit>(QStringLiteral("&Suche nach Hersteller und Artikelnummer:"), 0, this,
                                                  spalte);
  suche_->setObjectName(QStringLiteral("suche"));
  treffer_ = controls::beschriftetesFeld<QListWidget>(QStringLiteral("&Bögen:"), 0, this, spalte);
  treffer_->setObjectName(QStringLiteral("treffer"));
  treffer_->setSelectionMode(QAbstractItemView::SingleSelection);
  treffer_->setMinimumHeight(120);
  hinweis_ = new QLabel(this);
  hinweis_->setObjectName(QStringLiteral("hinweis"));
  hinweis_->setWordWrap(true);
  hinweis_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  spalte->addWidget(hinweis_);
  vonHand_ = new QPushButton(QStringLiteral("Bogen selbst &ausmessen"), this);
  vonHand_->setObjectName(QStringLiteral("selbstAusmessen"));
  spalte->addWidget(vonHand_, 0, Qt::AlignLeft);
  name_ = controls::beschriftetesFeld<QLineEdit>(QStringLiteral("&Name des Schildtyps:"), 0, this, spalte);
  name_->setObjectName(QStringLiteral("bibliotheksname"));
  name_->setMaxLength(255);
  auto* flaeche = new QScrollArea(this);
  flaeche->setObjectName(QStringLiteral("bibliotheksvorschauFlaeche"));
  flaeche->setAccessibleName(QStringLiteral("Vorschau des Bogens"));
  vorschau_ = new Bogenvorschau(flaeche);
  flaeche->setWidget(vorschau_);
  flaeche->setMinimumHeight(160);
  spalte->addWidget(flaeche, 1);

  connect(suche_, &QLineEdit::textChanged, this, [this] { suchen(); });
  connect(treffer_, &QListWidget::currentRowChanged, this, [this] { gewaehlt(); });
  connect(name_, &QLineEdit::textChanged, this, [this] { emit completeChanged(); });
  // Without the library, or without the sheet in it, the sheet is measured by hand.
  connect(vonHand_, &QPushButton::clicked, this, [this] {
    wizard()->back();
    if (auto* vonHand =
            wizard()->page(CSchildtypAssistent::MarkenSeite)->findChild<QRadioButton*>(QStringLiteral("vonHand")))
      vonHand->setChecked(true);
    wizard()->next();
  });
}

// Defined here because unique_ptr needs the complete Bibliothek to delete it, and that type is
// defined in this source file.
Bibliotheksseite::~Bibliotheksseite() = default;

void Bibliotheksseite::initializePage() {
  // Read at each entry, so a library installed in the meantime is found. The old choice is dropped
  // at once because it pointed into the previous contents.
  bibliothek_->inhalt = leseEtikettenbibliothek();
  bibliothek_->gewaehlt = nullptr;
  const bool fehlt = bibliothek_->inhalt.ordnerFehlt;
  suche_->setEnabled(!fehlt);
  treffer_->setEnabled(!fehlt);
  if (fehlt) {
    hinweis_->setText(QStringLiteral("Die Etikettenbibliothek ist auf diesem Rechner nicht installiert (Ordner %1). "
                                     "Ein Verwalter installiert sie mit „sudo apt install glabels-data“. "
                                     "Bis dahin können Sie den Bogen selbst ausmessen.")
                          .arg(etikettenbibliothekOrdner()));
  } else if (!bibliothek_->inhalt.fehler.isEmpty()) {
    hinweis_->setText(bibliothek_->inhalt.fehler.join(QLatin1Char('\n')));
  } else {
    hinweis_->clear();
  }
  suchen();
}

void Bibliotheksseite::suchen() {
  // The hits are stored before the list is touched: a change of the current row during the rebuild
  // calls gewaehlt(), which looks into treffer.
  bibliothek_->treffer = sucheEintraege(bibliothek_->inhalt, suche_->text());
  treffer_->clear();
  for (const Bibliothekseintrag* e : bibliothek_->treffer) {
    auto* zeile = new QListWidgetItem(anzeige(*e), treffer_);
    if (!e->brauchbar()) zeile->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
  }
  // Called directly too, so that the former choice goes even if the rebuild reports no change of
  // row.
  gewaehlt();
}

// Without a current row the choice becomes null, while hint and preview stay as they are. That
// keeps the messages which initializePage() sets just before its own search.
void Bibliotheksseite::gewaehlt() {
  const int zeile = treffer_->currentRow();
  const Bibliothekseintrag* e = zeile >= 0 && zeile < static_cast<int>(bibliothek_->treffer.size())
                                    ? bibliothek_->treffer[static_cast<std::size_t>(zeile)]
                                    : nullptr;
  bibliothek_->gewaehlt = e;
  if (e && !e->brauchbar()) {
    hinweis_->setText(QStringLiteral("Aus diesem Bogen lässt sich kein Schildtyp machen: ") + e->unbrauchbar);
  } else if (e) {
    hinweis_->setText(
        QStringLiteral("%1 Schilder von %2 x %3 auf einem Bogen von %4 x %5.")
            .arg(e->anzahl())
            .arg(zahlText(e->breite), mmText(e->hoehe), zahlText(e->papierBreite), mmText(e->papierHoehe)));
    // Each usable choice replaces the name, also one typed by hand; simplified() removes doubled
    // blanks and those at the ends.
    name_->setText((e->marke + QLatin1Char(' ') + e->teil).simplified());
    // The preview works on a copy with one field per label, so looking through the list leaves the
    // shared design untouched.
    Bogenentwurf vorschau = entwurfAus(*e, daten_.entwurf);
    vorschau.felder.einFeld = true;
    vorschau_->zeige(baueTyp(vorschau));
  }
  emit completeChanged();
}

bool Bibliotheksseite::isComplete() const {
  return bibliothek_->gewaehlt && bibliothek_->gewaehlt->brauchbar() && !name_->text().trimmed().isEmpty();
}

bool Bibliotheksseite::validatePage() {
  // Relies on isComplete(): the wizard enables its next button only with a usable entry chosen, so
  // the pointer is not tested again.
  const Bibliothekseintrag& e = *bibliothek_->gewaehlt;
  daten_.entwurf = entwurfAus(e, daten_.entwurf);
  daten_.bezeichnung = name_->text().trimmed().toStdString();
  daten_.artikelNummer = e.teil.toStdString();
  return true;
}

// Sheet and layout come from the entry, so the path goes straight to the fields.
int Bibliotheksseite::nextId() const { return CSchildtypAssistent::FelderSeite; }

}  // namespace varnelo::schildtyp
