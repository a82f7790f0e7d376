/*
 * A repeating 10 ms timer looks for the active modal dialog, because the event loop inside exec()
 * still runs timers while the test is blocked there.
 */
#include "tests/support/Dialogwaechter.h"

#include <QPointer>
#include <vector>

#include "tests/support/Programmordner.h"

namespace varnelo::test {
namespace {

// Watchers that saw no dialog end with the test that set them up.
std::vector<QPointer<QTimer>>& offeneWaechter() {
  static std::vector<QPointer<QTimer>> waechter;
  return waechter;
}

}  // namespace

void keineDialogeMehr() {
  for (auto& uhr : offeneWaechter()) delete uhr.data();
  offeneWaechter().clear();
}

void beiDialog(std::function<void(QWidget*)> handler) { beiDialog(std::move(handler), {}); }

void beiDialog(std::function<void(QWidget*)> handler, std::function<bool(QWidget*)> passt) {
  beimOrdnerende(&keineDialogeMehr);
  auto* uhr = new QTimer();
  uhr->setInterval(10);
  QObject::connect(uhr, &QTimer::timeout, [uhr, handler, passt] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog && (!passt || passt(dialog))) {
      // Stopped before the handler runs, which may itself run an event loop; deleteLater() since
      // the timer is still emitting its signal.
      uhr->stop();
      uhr->deleteLater();
      handler(dialog);
    }
  });
  offeneWaechter().push_back(uhr);
  uhr->start();
}

}  // namespace varnelo::test
