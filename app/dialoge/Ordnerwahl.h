#pragma once
#include <QString>

class QWidget;

namespace varnelo {

// The folder selection of the settings dialogs: file-system folders only, title string 1170
// "Durchsuchen". The chosen folder with "/" separators, or an empty text when cancelled.
QString waehleOrdner(QWidget* eltern, const QString& start);

}  // namespace varnelo
