#pragma once
// The folder selection of the settings dialogs, and the parts of their windows built around it.
#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace varnelo::app {

// The folder selection of the settings dialogs: file-system folders only, title string 1170
// "Durchsuchen". The chosen folder with "/" separators, or an empty text when cancelled.
QString waehleOrdner(QWidget* eltern, const QString& start);

// The folder row: the folder shown (1093, selectable but not typed into) and "&Durchsuchen"
// (3), which puts the folder chosen in waehleOrdner() in its place.
struct Ordnerzeile {
  QHBoxLayout* zeile;
  QLabel* ordner;
  QPushButton* durchsuchen;
};
Ordnerzeile baueOrdnerzeile(QWidget* dialog);

}  // namespace varnelo::app
