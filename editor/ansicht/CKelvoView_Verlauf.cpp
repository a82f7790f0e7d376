// Undo and redo in the label view. While the in-place editor is open its own history of
// typing comes first, as in any text field; the document's history takes over once the editor
// holds nothing beyond its field's text. Typing the editor has undone stays within reach of
// redo.
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CEditEx.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/model/Schildaenderung.h"

namespace varnelo::editor {
namespace b = befehl;

QString CKelvoView::verlaufsMenuetext(int befehl, const QString& was) {
  // "Feld lee&ren" has the R of this menu.
  QString text = QString::fromUtf8(befehl == b::Rueckgaengig ? "Rü&ckgängig" : "&Wiederholen");
  if (!was.isEmpty()) text += QStringLiteral(": ") + QString(was).replace(QLatin1Char('&'), QStringLiteral("&&"));
  return text + (befehl == b::Rueckgaengig ? QStringLiteral("\tStrg+Z") : QStringLiteral("\tStrg+Y"));
}

bool CKelvoView::editorHatEingabe() const {
  return editor_ && editor_->text() != dokument_->Aufkleber[editierterAufkleber_].Felder[editiertesFeld_].Text;
}

bool CKelvoView::editorKann(bool zurueck) const {
  return editor_ && (zurueck ? editor_->document()->isUndoAvailable() : editor_->document()->isRedoAvailable());
}

bool CKelvoView::verlaufKann(bool zurueck) const {
  const QUndoStack& verlauf = dokument_->verlauf();
  return !editorHatEingabe() && (zurueck ? verlauf.canUndo() : verlauf.canRedo());
}

void CKelvoView::verlaufSchritt(bool zurueck) {
  if (editorKann(zurueck)) {
    if (zurueck) editor_->undo();
    else editor_->redo();
    return;
  }
  if (!verlaufKann(zurueck)) return;
  QUndoStack& verlauf = dokument_->verlauf();
  if (zurueck && editor_ && editor_->document()->isRedoAvailable()) {
    // Typing undone in the editor would be lost with it: it becomes a step of the sheet,
    // undone at once, so that redo brings it back after the sheet's own step.
    while (editor_->document()->isRedoAvailable()) editor_->redo();
    Aenderungsaufnahme aufnahme(*dokument_, aenderung::Texteingabe, {{editierterAufkleber_, editiertesFeld_}});
    dokument_->Aufkleber[editierterAufkleber_].Felder[editiertesFeld_].Text = editor_->text();
    const bool getippt = aufnahme.abschliessen();
    editorSchliessen();
    if (getippt) verlauf.undo();
  }
  editorSchliessen();
  if (zurueck) verlauf.undo();
  else verlauf.redo();
  // The step just undone stands at the index, the one just redone right before it.
  zeigeAenderung(verlauf.command(zurueck ? verlauf.index() : verlauf.index() - 1));
}

void CKelvoView::zeigeAenderung(const QUndoCommand* aenderung) {
  const auto* schild = dynamic_cast<const Schildaenderung*>(aenderung);
  if (schild && schild->schild() >= 0) {
    gewaehlterAufkleber_ = schild->schild();
    gewaehltesFeld_ = schild->feld();
  }
  // The year marks follow the year field shown, so that "kurz" and "lang" act on it again.
  if (const FeldEintrag* feld = gewaehltesFeldEintrag(); feld && feld->Typ == FeldTyp::Jahreszahl)
    jahrFormat_ = feld->JahrKurz == 1 ? 1 : 0;
  viewport()->update();
  emit befehlsstatusGeaendert();
}

std::optional<bool> CKelvoView::befehlMoeglich(int befehl) const {
  if (befehl != b::Rueckgaengig && befehl != b::Wiederholen) return std::nullopt;
  const bool zurueck = befehl == b::Rueckgaengig;
  return editorKann(zurueck) || verlaufKann(zurueck);
}

std::optional<QString> CKelvoView::befehlMenuetext(int befehl) const {
  if (befehl != b::Rueckgaengig && befehl != b::Wiederholen) return std::nullopt;
  const bool zurueck = befehl == b::Rueckgaengig;
  const QUndoStack& verlauf = dokument_->verlauf();
  QString was;
  if (editorKann(zurueck)) was = QString::fromUtf8(aenderung::Texteingabe);
  else if (verlaufKann(zurueck)) was = zurueck ? verlauf.undoText() : verlauf.redoText();
  return verlaufsMenuetext(befehl, was);
}

}  // namespace varnelo::editor
