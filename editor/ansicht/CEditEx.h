#pragma once
// The in-place editor of a text field: a multi-line edit box with its own font, text colour
// and background, laid over the field. Texts go in and out with the stored line breaks
// (CR LF). An optional character filter maps every typed or pasted character (0 refuses it
// with a beep); without a filter the Tab key asks for the next field instead of typing a tab.
#include <QTextEdit>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace varnelo::editor {

class CEditEx : public QTextEdit {
  Q_OBJECT
 public:
  using Zeichenfilter = std::function<QChar(QChar)>;

  explicit CEditEx(QWidget* eltern = nullptr);

  void setzeText(const std::string& text);  // CR LF, CR or LF
  std::string text() const;                 // lines joined with CR LF

  void setzeSchrift(const QFont& schrift);
  void setzeTextfarbe(const QColor& farbe);
  void setzeHintergrund(const QColor& farbe);
  void setzeAusrichtung(int ausrichtung);  // 0 left, 1 centred, 2 right
  void setzeFilter(Zeichenfilter filter) { filter_ = std::move(filter); }
  // Commands of the field that the box's context menu offers below the editing ones.
  void setzeFeldbefehl(const QString& text, std::function<void()> befehl) {
    feldbefehle_.emplace_back(text, std::move(befehl));
  }

 signals:
  void naechstesFeld();

 protected:
  // Undo and redo keys belong to the box while it has typing to undo or redo; otherwise they
  // go on to the window, which undoes the last change of the sheet.
  bool event(QEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  bool canInsertFromMimeData(const QMimeData* quelle) const override;
  void insertFromMimeData(const QMimeData* quelle) override;
  void contextMenuEvent(QContextMenuEvent* ereignis) override;

 private:
  void setzeFarbe(QPalette::ColorRole rolle, const QColor& farbe);
  QString gefiltert(const QString& text) const;  // refused characters dropped
  Zeichenfilter filter_;
  std::vector<std::pair<QString, std::function<void()>>> feldbefehle_;
};

}  // namespace varnelo::editor
