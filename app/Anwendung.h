#pragma once
// The Qt application of the label program. An engine error that reaches the event loop
// abandons the event (the user command) that caused it; its text is shown and the program
// keeps running.
#include <QApplication>

namespace varnelo::app {

class Anwendung : public QApplication {
 public:
  Anwendung(int& argc, char** argv);
  bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

}  // namespace varnelo::app
