/*
 * Runs a blocking server call on a second thread while the calling thread waits in two stages:
 * first silently on a condition variable, then, if the call takes longer, in an event loop behind
 * a modal progress window. The flag fertig, guarded by the mutex, tells both stages that the call
 * is over. The thread is then joined, and an exception of the call is raised again in the caller.
 * A separate timer has idle connections closed.
 */
#include "Serverwarten.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "storage/Servermodul.h"

namespace varnelo::app {

namespace tn = platform::textnummer;

namespace {

// Most calls answer within this; only a longer wait shows the progress window.
constexpr std::chrono::milliseconds stilleWartezeit{400};

QString wartetext(const std::string& server, qint64 sekunden) {
  return QStringLiteral("Warten auf den Archivserver %1 ... (seit %2 Sekunden)\nDas Programm wartet höchstens "
                        "%3 Sekunden und meldet dann, woran es lag.")
      .arg(QString::fromStdString(server))
      .arg(sekunden)
      .arg(std::chrono::duration_cast<std::chrono::seconds>(storage::servermodul::serverfristen().befehl).count());
}

}  // namespace

// arbeit runs outside the GUI thread, so it must not touch widgets. The thread uses the locals by
// reference, which is why the join has to come before they go out of scope.
void warteAufServer(const std::string& server, const std::function<void()>& arbeit) {
  std::mutex sperre;
  std::condition_variable ende;
  bool fertig = false;
  std::exception_ptr fehler;
  QEventLoop schleife;
  std::thread faden([&] {
    try {
      arbeit();
    } catch (...) {
      // An exception leaving the thread function would end the program, so it is carried over to
      // the caller.
      fehler = std::current_exception();
    }
    {
      std::lock_guard<std::mutex> g(sperre);
      fertig = true;
    }
    ende.notify_all();
    // Queued, so that quit runs in the thread that owns the loop, once that thread handles events.
    QMetaObject::invokeMethod(
        &schleife, [&schleife] { schleife.quit(); }, Qt::QueuedConnection);
  });
  bool schnell = false;
  {
    std::unique_lock<std::mutex> g(sperre);
    schnell = ende.wait_for(g, stilleWartezeit, [&] { return fertig; });
  }
  if (!schnell) {
    QElapsedTimer uhr;
    uhr.start();
    QProgressDialog anzeige(wartetext(server, 0), QString(), 0, 0, QApplication::activeWindow());
    anzeige.setWindowTitle(platform::zeichenkette(tn::Programmtitel));
    anzeige.setAccessibleName(QStringLiteral("Warten auf den Archivserver"));
    anzeige.setWindowModality(Qt::ApplicationModal);
    anzeige.setCancelButton(nullptr);
    auto* balken = new QProgressBar(&anzeige);
    balken->setAccessibleName(QStringLiteral("Warten"));
    anzeige.setBar(balken);
    anzeige.setRange(0, 0);
    anzeige.setMinimumDuration(0);
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, &anzeige,
                     [&] { anzeige.setLabelText(wartetext(server, uhr.elapsed() / 1000)); });
    takt.start(1000);
    anzeige.show();
    // The call may have ended while the window was being set up; the loop is then not entered at
    // all.
    bool schon = false;
    {
      std::lock_guard<std::mutex> g(sperre);
      schon = fertig;
    }
    if (!schon) schleife.exec();
  }
  faden.join();
  if (fehler) std::rethrow_exception(fehler);
}

void richteServerwartenEin(QObject* eltern) {
  storage::servermodul::setzeWarteanzeige(warteAufServer);
  auto* ruhe = new QTimer(eltern);
  QObject::connect(ruhe, &QTimer::timeout, ruhe,
                   [] { storage::servermodul::schliesseRuhendeVerbindungen(std::chrono::seconds(60)); });
  // With a check every 30 s and a limit of 60 s, an idle connection goes about 60 to 90 s after
  // its last use.
  ruhe->start(30000);
}

}  // namespace varnelo::app
