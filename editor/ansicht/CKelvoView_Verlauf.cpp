// Undo and redo in the label view. While the in-place editor is open its own history of
// typing comes first, as in any text field; the document's history takes over once the editor
// holds nothing beyond its field's text (that text is then dropped with the editor, nothing is
// lost).
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CEditEx.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/model/Schildaenderung.h"

namespace varnelo::editor {
namespace {

namespace b = befehl;

}  // namespace

QString CKelvoView::verlaufsMenuetext(int befehl, const QString& was) {
  // "Feld lee&ren" has the R of this menu.
  QString text = QString::fromUtf8(befehl == b::Rueckgaengig ? "Rü&ckgängig" : "&Wiederholen");
  if (!was.isEmpty()) text += QStringLiteral(": ") + QString(was).replace(QLatin1Char('&'), QStringLiteral("&&"));
  return text + (befehl == b::Rueckgaengig ? QStringLiteral("\tStrg+Z") : QStringLiteral("\tStrg+Y"));
}

bool CKelvoView::editorHatEingabe() const {
  return editor_ && editor_->text() != dokument_->Aufkleber[editierterAufkleber_].Felder[editiertesFeld_].Text;
}

void CKelvoView::rueckgaengig() {
  if (editor_ && editor_->document()->isUndoAvailable()) {
    editor_->undo();
    return;
  }
  QUndoStack& verlauf = dokument_->verlauf();
  if (editorHatEingabe() || !verlauf.canUndo()) return;
  editorSchliessen();
  verlauf.undo();
  zeigeAenderung(verlauf.command(verlauf.index()));
}

void CKelvoView::wiederholen() {
  if (editor_ && editor_->document()->isRedoAvailable()) {
    editor_->redo();
    return;
  }
  QUndoStack& verlauf = dokument_->verlauf();
  if (editorHatEingabe() || !verlauf.canRedo()) return;
  editorSchliessen();
  verlauf.redo();
  zeigeAenderung(verlauf.command(verlauf.index() - 1));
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
  const QUndoStack& verlauf = dokument_->verlauf();
  switch (befehl) {
    case b::Rueckgaengig:
      return (editor_ && editor_->document()->isUndoAvailable()) || (!editorHatEingabe() && verlauf.canUndo());
    case b::Wiederholen:
      return (editor_ && editor_->document()->isRedoAvailable()) || (!editorHatEingabe() && verlauf.canRedo());
    default:
      return std::nullopt;
  }
}

std::optional<QString> CKelvoView::befehlMenuetext(int befehl) const {
  const QUndoStack& verlauf = dokument_->verlauf();
  const QString eingabe = QString::fromUtf8(aenderung::Texteingabe);
  switch (befehl) {
    case b::Rueckgaengig: {
      QString was;
      if (editor_ && editor_->document()->isUndoAvailable()) was = eingabe;
      else if (!editorHatEingabe() && verlauf.canUndo()) was = verlauf.undoText();
      return verlaufsMenuetext(befehl, was);
    }
    case b::Wiederholen: {
      QString was;
      if (editor_ && editor_->document()->isRedoAvailable()) was = eingabe;
      else if (!editorHatEingabe() && verlauf.canRedo()) was = verlauf.redoText();
      return verlaufsMenuetext(befehl, was);
    }
    default:
      return std::nullopt;
  }
}

}  // namespace varnelo::editor
