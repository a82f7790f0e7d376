#pragma once
// Dialog 132 "Neues Schild": the user picks a label type of the current brand and,
// optionally, a format template that fills every label of the new sheet.
#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;

namespace varnelo::editor {

class CNeu : public QDialog {
  Q_OBJECT
 public:
  // Called after the open request is filled; creates the document and titles it.
  using Dokumenterzeugung = std::function<void(const QString& titel)>;

  explicit CNeu(Dokumenterzeugung neuesDokument, QWidget* eltern = nullptr);

  // OK and a double click in the list.
  void bestaetigen();

 private:
  void typGewaehlt();
  // Name (file of the format database) of the selected type; empty when none is found.
  std::string gewaehlterTypName();

  Dokumenterzeugung neuesDokument_;
  QLabel* marke_;
  QListWidget* typen_;
  QCheckBox* vorlageBenutzen_;
  QComboBox* vorlagen_;
};

}  // namespace varnelo::editor
