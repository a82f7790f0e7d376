// "Strichcode": the edited field (or the selected one) shows its text as a code chosen in the
// dialog, or in letters again; and the view's context menu, which offers it at the field.
#include <QContextMenuEvent>
#include <QMenu>

#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/ansicht/CStrichcode.h"
#include "editor/model/Schildaenderung.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"

namespace varnelo::editor {

namespace tn = platform::textnummer;

void CKelvoView::strichcodeZuweisen() {
  // What was typed is part of the text the code carries.
  if (editor_) {
    const int i = editierterAufkleber_, j = editiertesFeld_;
    editorUebernehmen();
    gewaehlterAufkleber_ = i;
    gewaehltesFeld_ = j;
  }
  FeldEintrag* feld = gewaehltesFeldEintrag();
  if (!feld) {
    platform::hinweis(tn::EingabefeldWaehlen);
    return;
  }
  if (feld->Typ == FeldTyp::Bild) {
    platform::hinweis(tn::CodeImGrafikfeld);
    return;
  }
  CStrichcode dialog(*feld, this);
  if (dialog.exec() != QDialog::Accepted) return;
  Aenderungsaufnahme aufnahme(*dokument_, aenderung::Strichcode, {{gewaehlterAufkleber_, gewaehltesFeld_}});
  feld->Code = dialog.code();
  if (feld->Typ == FeldTyp::Text) feld->Text = dialog.text();
  aufnahme.abschliessen();
  viewport()->update();
  emit befehlsstatusGeaendert();
}

void CKelvoView::contextMenuEvent(QContextMenuEvent* ereignis) {
  klicke(ereignis->pos());
  if (gewaehltesFeld_ < 0) return;
  QMenu menue(this);
  menue.setAccessibleName(QStringLiteral("Feld"));
  QAction* code = menue.addAction(QStringLiteral("&Strichcode..."));
  connect(code, &QAction::triggered, this, [this] { fuehreBefehlAus(befehl::Strichcode); });
  menue.exec(ereignis->globalPos());
}

}  // namespace varnelo::editor
