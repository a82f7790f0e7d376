// The label program with 100,000 stored labels (20 label types of 5,000 each) in the current
// brand, headless: start-up to the shown main window with the demo document, and command
// 32808 from the command (or the answer to its question about the demo sheet) to the shown,
// painted "Schilder öffnen" dialog.
#include <benchmark/benchmark.h>

#include "bench/support/Benchmarkstart.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QTimer>
#include <chrono>

#include "Anwendung.h"
#include "CKelvoApp.h"
#include "CMainFrame.h"
#include "app/zustand/Programmzustand.h"
#include "bench/support/Archivmarke.h"
#include "editor/ansicht/Befehle.h"
#include "tests/support/Programmordner.h"

namespace {

using namespace varnelo;

class Ordner {
 public:
  Ordner() {
    ordner_.setzeDatenPfad();
    ordner_.setzeEinstellung("Start", "ErsteSchritte", "0");
    ordner_.setzeEinstellung("Default", "Marke", "Kestra");
    ordner_.setzeEinstellung("Default", "Marke_Text", "Ordnerrücken von Kestra");
    ordner_.setzeEinstellung("Default", "Marke_Verzeichins", "Kestra/");
    bench::legeSchildtypenAn(ordner_.daten() + "Kestra/", 20, 5000);
  }

 private:
  test::Programmordner ordner_;
};

Ordner& ordner() {
  static Ordner o;
  return o;
}

void StartMitArchiv(benchmark::State& zustand) {
  ordner();
  for (auto _ : zustand) {
    zustand.PauseTiming();
    varnelo::app::anwendung() = editor::Anwendungszustand{};
    zustand.ResumeTiming();
    varnelo::app::CKelvoApp app;
    app.starten();
    QApplication::processEvents();
    benchmark::DoNotOptimize(app.hauptfenster()->mdiBereich()->subWindowList().size());
  }
}
BENCHMARK(StartMitArchiv)->Unit(benchmark::kMillisecond)->Iterations(10);

// The clock runs from the command until the dialog has painted itself once, shown.
void SchilderOeffnen(benchmark::State& zustand) {
  ordner();
  varnelo::app::anwendung() = editor::Anwendungszustand{};
  varnelo::app::CKelvoApp app;
  app.starten();
  QApplication::processEvents();
  for (auto _ : zustand) {
    using Uhr = std::chrono::steady_clock;
    Uhr::time_point anfang, ende;
    // Runs with every pass of the event loop until the open dialog is there.
    QTimer warten;
    warten.setInterval(0);
    QObject::connect(&warten, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      if (dialog->objectName() != QLatin1String("131")) {
        // Storing the demo sheet first asks "Möchten Sie Demodaten abspeichern ?": the user
        // says no, and the clock starts again at that click.
        anfang = Uhr::now();
        dialog->reject();
        return;
      }
      warten.stop();
      dialog->repaint();
      ende = Uhr::now();
      dialog->reject();
    });
    warten.start();
    anfang = Uhr::now();
    app.hauptfenster()->befehl(editor::befehl::Oeffnen);
    zustand.SetIterationTime(std::chrono::duration<double>(ende - anfang).count());
  }
}
BENCHMARK(SchilderOeffnen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) { return varnelo::bench::laufeBenchmarks<varnelo::app::Anwendung>(argc, argv); }
