#pragma once
// Dialog "Strichcode": the field's text shown as a QR code, DataMatrix, Code 128 or EAN-13,
// with the error correction of a QR code and a live preview; "kein Code" gives the letters
// back. A text the chosen code cannot carry is refused with the reason.
#include <QDialog>
#include <string>

#include "editor/model/Aufkleber.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace varnelo::editor {

class Codevorschau;

class CStrichcode : public QDialog {
  Q_OBJECT
 public:
  // The field as it is; its text can be changed here only for a text field (a year field's
  // text is its year, a series field's the register's).
  explicit CStrichcode(const FeldEintrag& feld, QWidget* eltern = nullptr);

  // After OK: the kind of code ("" for none) and the field's text.
  const std::string& code() const { return code_; }
  const std::string& text() const { return text_; }

  // OK: takes the choice, or refuses it with its message and stays open.
  void bestaetigen();

  // The field as the choice shows it now (what the preview draws).
  FeldEintrag gewaehltesFeld() const;
  // Why the current choice cannot be taken; empty when it can.
  QString fehlertext() const;
  // Said of a choice that can be taken: modules too small for a phone to read; empty if not.
  QString warnungstext() const;

 private:
  void aktualisieren();
  std::string gewaehlteArt() const;

  FeldEintrag feld_;
  QComboBox* art_;
  QComboBox* stufe_;
  QPlainTextEdit* eingabe_;
  Codevorschau* vorschau_;
  QLabel* fehler_;
  QLabel* warnung_;
  std::string code_, text_;
};

}  // namespace varnelo::editor
