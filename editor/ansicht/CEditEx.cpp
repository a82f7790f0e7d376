/*
 * A plain text box that puts its own rules in front of QTextEdit. Typed printable characters and
 * pasted text pass through gefiltert before they are inserted, while setzeText and text convert
 * line breaks on the way in and out and leave the filter out. verlaufstaste decides what counts as
 * undo or redo for both event, which claims the key, and keyPressEvent, which carries it out.
 */
#include "editor/ansicht/CEditEx.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextOption>
#include <memory>

namespace varnelo::editor {

CEditEx::CEditEx(QWidget* eltern) : QTextEdit(eltern) {
  setAcceptRichText(false);
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Otherwise Qt would move the focus on Tab before keyPressEvent could emit naechstesFeld.
  setTabChangesFocus(false);
  document()->setDocumentMargin(1);
  setzeTextfarbe(QApplication::palette().color(QPalette::Text));
  setzeHintergrund(QApplication::palette().color(QPalette::Base));
}

void CEditEx::setzeText(const std::string& text) {
  QString t = QString::fromStdString(text);
  // CR LF has to go first: replacing single CRs before it would turn "a\r\nb" into two line
  // breaks. setPlainText then also clears the undo history, so undo cannot go back past the loaded
  // text.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  setPlainText(t);
}

// Each break comes out as CR LF, whichever form setzeText was given.
std::string CEditEx::text() const {
  QString t = toPlainText();
  t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return t.toStdString();
}

void CEditEx::setzeSchrift(const QFont& schrift) {
  setFont(schrift);
  document()->setDefaultFont(schrift);
}

// Sets the active and inactive groups alike, so the colours stay the same when the window loses
// the focus.
void CEditEx::setzeFarbe(QPalette::ColorRole rolle, const QColor& farbe) {
  QPalette p = palette();
  p.setColor(QPalette::Active, rolle, farbe);
  p.setColor(QPalette::Inactive, rolle, farbe);
  setPalette(p);
}

void CEditEx::setzeTextfarbe(const QColor& farbe) { setzeFarbe(QPalette::Text, farbe); }
void CEditEx::setzeHintergrund(const QColor& farbe) { setzeFarbe(QPalette::Base, farbe); }

// Values other than 1 and 2 mean left.
void CEditEx::setzeAusrichtung(int ausrichtung) {
  const Qt::Alignment a = ausrichtung == 1 ? Qt::AlignHCenter : ausrichtung == 2 ? Qt::AlignRight : Qt::AlignLeft;
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(a);
  document()->setDefaultTextOption(option);
  // Paragraphs that carry an alignment of their own follow too. Plain text carries none, and
  // then the box's history of typing stays as it is: a new alignment is no typing to undo.
  bool eigeneAusrichtung = false;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
    if (block.blockFormat().hasProperty(QTextFormat::BlockAlignment)) eigeneAusrichtung = true;
  if (!eigeneAusrichtung) return;
  QTextCursor alles(document());
  alles.select(QTextCursor::Document);
  // Holds nothing but the alignment, so merging it leaves the paragraphs' other properties as they
  // are.
  QTextBlockFormat format;
  format.setAlignment(a);
  alles.mergeBlockFormat(format);
}

// Works character by character and beeps once for each refusal. With a filter that capitalises
// letters and refuses digits, "a1b" becomes "AB" with one beep.
QString CEditEx::gefiltert(const QString& text) const {
  if (!filter_) return text;
  QString aus;
  for (QChar c : text) {
    const QChar neu = filter_(c);
    if (neu.isNull()) {
      QApplication::beep();
      continue;
    }
    aus += neu;
  }
  return aus;
}

namespace {

enum class Verlaufstaste { Keine, Rueckgaengig, Wiederholen };

Verlaufstaste verlaufstaste(const QKeyEvent& taste) {
  // The modifiers are compared for equality, so Ctrl+Alt+Z is no undo; the keypad flag is masked
  // out because it must not spoil that comparison.
  const Qt::KeyboardModifiers mod = taste.modifiers() & ~Qt::KeypadModifier;
  if (taste.key() == Qt::Key_Z && mod == Qt::ControlModifier) return Verlaufstaste::Rueckgaengig;
  if ((taste.key() == Qt::Key_Z && mod == (Qt::ControlModifier | Qt::ShiftModifier)) ||
      (taste.key() == Qt::Key_Y && mod == Qt::ControlModifier))
    return Verlaufstaste::Wiederholen;
  return Verlaufstaste::Keine;
}

}  // namespace

bool CEditEx::event(QEvent* ereignis) {
  if (ereignis->type() == QEvent::ShortcutOverride) {
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    const Verlaufstaste art = verlaufstaste(*taste);
    if (art != Verlaufstaste::Keine) {
      const bool eigene =
          art == Verlaufstaste::Rueckgaengig ? document()->isUndoAvailable() : document()->isRedoAvailable();
      // Accepted, the key arrives in keyPressEvent; not accepted, a shortcut of the window may
      // take it. Returning here in both cases keeps QTextEdit from claiming the key for itself.
      taste->setAccepted(eigene);
      return true;
    }
  }
  return QTextEdit::event(ereignis);
}

void CEditEx::keyPressEvent(QKeyEvent* ereignis) {
  switch (verlaufstaste(*ereignis)) {
    case Verlaufstaste::Rueckgaengig:
      undo();
      return;
    case Verlaufstaste::Wiederholen:
      redo();
      return;
    case Verlaufstaste::Keine:
      break;
  }
  // Moving to another label is the view's business.
  if ((ereignis->modifiers() & Qt::ControlModifier) &&
      (ereignis->key() == Qt::Key_PageDown || ereignis->key() == Qt::Key_PageUp)) {
    // An ignored key event is passed on to the parent widget.
    ereignis->ignore();
    return;
  }
  if (!filter_ && ereignis->key() == Qt::Key_Tab && !(ereignis->modifiers() & Qt::ControlModifier)) {
    emit naechstesFeld();
    return;
  }
  const QString text = ereignis->text();
  // Enter, Backspace, cursor keys and Ctrl combinations carry no printable character and go on to
  // QTextEdit.
  if (filter_ && text.size() == 1 && text[0].isPrint()) {
    const QString neu = gefiltert(text);
    // Inserting replaces the selection, so a refused character must not get that far: the selected
    // text stays.
    if (!neu.isEmpty()) insertPlainText(neu);
    return;
  }
  QTextEdit::keyPressEvent(ereignis);
}

// Decides for pasting and dropping alike: content without a text form, such as a bare picture, is
// turned away.
bool CEditEx::canInsertFromMimeData(const QMimeData* quelle) const { return quelle->hasText(); }

void CEditEx::insertFromMimeData(const QMimeData* quelle) {
  if (quelle->hasText()) insertPlainText(gefiltert(quelle->text()));
}

void CEditEx::contextMenuEvent(QContextMenuEvent* ereignis) {
  // The caller owns the menu Qt creates here.
  std::unique_ptr<QMenu> menue(createStandardContextMenu(ereignis->pos()));
  if (!feldbefehle_.empty()) menue->addSeparator();
  // The call is queued on the parent, not on this box, because a call queued on the box would be
  // lost if the box were deleted first. The command is copied into the connection for the same
  // reason.
  for (const auto& [text, befehl] : feldbefehle_) {
    // The command may close this box: it runs once the menu and this event are done.
    connect(menue->addAction(text), &QAction::triggered, this, [befehl = befehl, ziel = parentWidget()] {
      QMetaObject::invokeMethod(ziel, befehl, Qt::QueuedConnection);
    });
  }
  menue->exec(ereignis->globalPos());
}

}  // namespace varnelo::editor
