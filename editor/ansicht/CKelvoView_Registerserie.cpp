// "Registerserien": the edited field (or a selected register-series field) takes a register
// series, or gives its series up.
#include "editor/ansicht/CKelvoView.h"
#include "editor/ansicht/Registeraufruf.h"
#include "editor/model/Schildaenderung.h"
#include "editor/model/Schildbearbeitung.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"

namespace varnelo::editor {

namespace tn = platform::textnummer;

void CKelvoView::registerserieZuweisen() {
  int i = editierterAufkleber_, j = editiertesFeld_;
  if (!editor_) {
    const FeldEintrag* feld = gewaehltesFeldEintrag();
    if (!feld || feld->Typ != FeldTyp::Registerserie) {
      platform::hinweis(tn::EingabefeldWaehlen);
      return;
    }
    i = gewaehlterAufkleber_;
    j = gewaehltesFeld_;
  }
  editierterAufkleber_ = i;
  editiertesFeld_ = j;
  AufkleberEintrag& aufkleber = dokument_->Aufkleber[i];
  const auto wahl = rufeRegisterserienwahl(aufkleber.Felder[j].Serie, this);
  if (!wahl) return;
  const auto& [serie, text] = *wahl;
  // The series takes the place of whatever was typed.
  editorSchliessen();
  Aenderungsaufnahme aufnahme(*dokument_, aenderung::Registerserie, {{i, -1}});
  FeldEintrag& feld = aufkleber.Felder[j];
  if (!serie.empty()) {
    registerserieSetzen(aufkleber, j, serie, text);
  } else if (feld.Typ == FeldTyp::Registerserie) {
    feld.Typ = FeldTyp::Text;
    feld.Text.clear();
  }
  aufnahme.abschliessen();
  gewaehlterAufkleber_ = i;
  gewaehltesFeld_ = j;
  viewport()->update();
}

}  // namespace varnelo::editor
