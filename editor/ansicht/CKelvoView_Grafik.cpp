// Pictures in fields: "Grafik einfügen" makes the edited text field a picture field from a
// chosen file, "Grafik löschen" makes a picture field an empty text field again.
#include <QDir>
#include <QFileDialog>

#include "app/zustand/Programmzustand.h"
#include "editor/ansicht/Bilddurchsuchen.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/model/Bildladen.h"
#include "editor/model/Schildaenderung.h"
#include "editor/model/Schildbearbeitung.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"

namespace varnelo::editor {

namespace tn = platform::textnummer;

void CKelvoView::grafikEinfuegen() {
  if (!editor_ || dokument_->Aufkleber[editierterAufkleber_].Felder[editiertesFeld_].Typ != FeldTyp::Text) {
    platform::hinweis(tn::EingabefeldWaehlen);
    return;
  }
  const std::string einstellungen = app::anwendung().einstellungsDatei();
  std::string pfad = platform::leseEinstellungspfad("Path", "Bild", "", platform::iniPuffer, einstellungen);
  if (pfad.empty()) pfad = QDir::currentPath().toStdString();
  const int ergebnis = rufeBildauswahl(this, pfad);
  if (ergebnis == -1) return;
  if (ergebnis == 1) {
    // The folder without its closing separator, as it is kept for the next time.
    std::string ordner = platform::ordnerTeil(pfad);
    if (ordner.size() > 1) ordner.pop_back();
    platform::iniSchreiben("Path", "Bild", ordner, einstellungen);
  } else {
    const QString gewaehlt = QFileDialog::getOpenFileName(
        this, QString(), QString::fromStdString(pfad) + QStringLiteral("/*.bmp"),
        QStringLiteral("Bitmap (*.bmp);;JPEG (*.jpg);;Tiff (*.tif);;PaintBrush (*.pcx);;Alle (*.*)"));
    if (gewaehlt.isEmpty()) return;
    pfad = gewaehlt.toStdString();
  }
  // The field is a picture field from now on, whether or not its file can be read: the typed
  // text must not come back over its path.
  const int i = editierterAufkleber_, j = editiertesFeld_;
  editorSchliessen();
  Aenderungsaufnahme aufnahme(*dokument_, aenderung::GrafikEinfuegen, {{i, j}});
  FeldEintrag& feld = dokument_->Aufkleber[i].Felder[j];
  feld.Typ = FeldTyp::Bild;
  feld.Code.clear();
  feld.Text = pfad;
  ladeBild(feld);
  aufnahme.abschliessen();
  gewaehlterAufkleber_ = i;
  gewaehltesFeld_ = j;
  viewport()->update();
}

void CKelvoView::grafikLoeschen() {
  FeldEintrag* feld = gewaehltesFeldEintrag();
  if (!feld) {
    platform::hinweis(tn::EingabefeldWaehlen);
    return;
  }
  if (feld->Typ != FeldTyp::Bild) {
    platform::hinweis(tn::NichtFuerDiesenFeldtyp);
    return;
  }
  Aenderungsaufnahme aufnahme(*dokument_, aenderung::GrafikLoeschen, {{gewaehlterAufkleber_, gewaehltesFeld_}});
  bildEntfernen(*feld);
  aufnahme.abschliessen();
  gewaehltesFeld_ = -1;
  viewport()->update();
}

}  // namespace varnelo::editor
