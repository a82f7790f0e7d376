#include "controls/Zahlenfeld.h"

#include <QKeyEvent>
#include <QValidator>

namespace varnelo::controls {
namespace {

// Typing goes through the keystroke filter and never reaches the validator with more than
// the edit control's own deletions; a paste, a drop or a deletion that would break the
// limits is refused as a whole.
class Maskenpruefer : public QValidator {
 public:
  Maskenpruefer(const Zahlenmaske& maske, QObject* eltern) : QValidator(eltern), maske_(maske) {}
  State validate(QString& text, int& pos) const override {
    auto bereinigt = maske_.bereinige(text);
    if (!bereinigt) return Invalid;
    if (*bereinigt != text) {
      pos = std::min(pos, static_cast<int>(bereinigt->size()));
      text = *bereinigt;
    }
    return Acceptable;
  }

 private:
  const Zahlenmaske& maske_;
};

}  // namespace

Zahlenfeld::Zahlenfeld(QWidget* eltern) : QLineEdit(eltern) { setValidator(new Maskenpruefer(maske_, this)); }

void Zahlenfeld::setzeMaske(const QString& maske) { maske_.setzeMaske(maske); }

Eingabe Zahlenfeld::eingabe() const {
  if (hasSelectedText()) return {text(), selectionStart(), static_cast<int>(selectedText().size())};
  return {text(), cursorPosition(), 0};
}

void Zahlenfeld::uebernimm(const Eingabe& neu) {
  if (neu.text != text()) {
    setText(neu.text);
    emit textEdited(neu.text);
  }
  if (neu.laenge > 0) setSelection(neu.anfang, neu.laenge);
  else setCursorPosition(neu.anfang);
}

void Zahlenfeld::keyPressEvent(QKeyEvent* e) {
  if (isReadOnly()) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  if (e->key() == Qt::Key_Delete && !(e->modifiers() & ~Qt::KeypadModifier)) {
    if (auto neu = maske_.entferne(eingabe())) {
      uebernimm(*neu);
      e->accept();
      return;
    }
    QLineEdit::keyPressEvent(e);
    return;
  }
  const QString zeichen = e->text();
  const bool befehl = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (befehl || zeichen.size() != 1 || !zeichen[0].isPrint()) {
    QLineEdit::keyPressEvent(e);  // Backspace, arrows, selection and clipboard commands
    return;
  }
  // A refused character is swallowed without a sound; so is one the field's length has no room
  // for (a sign in front of a four-digit year), which would otherwise cut off the last digit.
  if (auto neu = maske_.tippe(eingabe(), zeichen[0]); neu && neu->text.size() <= maxLength()) uebernimm(*neu);
  e->accept();
}

}  // namespace varnelo::controls
