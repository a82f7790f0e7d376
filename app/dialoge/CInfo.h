#pragma once
// Dialog 9998 "Info": the About box with the program icon, title and file version.
#include <QDialog>
#include <QIcon>

namespace varnelo::app {

// The program's file version, from the project version.
QString programmVersion();

class CInfo : public QDialog {
  Q_OBJECT

 public:
  // symbol: the program icon; the application's window icon when none is given.
  explicit CInfo(const QString& programmTitel, QWidget* eltern = nullptr, QIcon symbol = {});
};

}  // namespace varnelo::app
