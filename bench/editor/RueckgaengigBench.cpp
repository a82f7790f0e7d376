// Undo and redo of one edit on the largest sheet (99 labels of 5 fields, every field with
// text) in a shown label view, each followed by the repaint of the whole sheet as the user
// sees it: one label's alignment, and a font set on the whole sheet (every field of every
// label in one step). Each iteration is one undo and one redo; the figure per step is half.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <memory>

#include "bench/support/Benchmarkstart.h"
#include "editor/ansicht/Befehle.h"
#include "editor/ansicht/CKelvoView.h"
#include "editor/model/Schildaenderung.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "storage/Erstellung.h"

namespace {

using namespace varnelo;
namespace b = editor::befehl;

struct Bogen {
  QTemporaryDir ordner;
  std::unique_ptr<editor::CKelvoView> ansicht;

  Bogen() {
    const std::string format = ordner.path().toStdString() + "/Format.mdb";
    schildtyp::Bogenbeschreibung bogen;
    bogen.pfad = format;
    bogen.aufkleberAnzahl = 99;
    bogen.bogenBreite = 210;
    bogen.bogenHoehe = 297;
    bogen.bogenName = "Messbogen";
    bogen.felderJeAufkleber = 5;
    bogen.aufkleberW = 19;
    bogen.aufkleberH = 26;
    bogen.aufkleberSchrittY = 0;
    bogen.feldW = 17;
    bogen.feldH = 4;
    bogen.feldSchrittY = 0;
    schildtyp::erstelleFormatdatenbank(bogen);
    editor::Anwendungszustand& app = editor::anwendung();
    app.datenVerzeichnis = ordner.path().toStdString() + "/";
    app.auftrag.zuruecksetzen();
    app.auftrag.anzahl = 0;
    app.auftrag.formatDatei = format;
    ansicht = std::make_unique<editor::CKelvoView>();
    ansicht->resize(800, 1100);
    ansicht->show();
    // Painting needs the window on the screen.
    while (!ansicht->windowHandle() || !ansicht->windowHandle()->isExposed())
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    ansicht->erstAktualisierung();
    editor::CKelvoDoc& d = ansicht->dokument();
    for (int i = 0; i < 99; ++i)
      for (int j = 0; j < 5; ++j)
        d.Aufkleber[i].Felder[j].Text = "Rechnungen " + std::to_string(i) + "/" + std::to_string(j);
    zeichne();
  }
  void zeichne() { ansicht->viewport()->repaint(); }
  void hinUndZurueck(benchmark::State& state) {
    for (auto _ : state) {
      ansicht->fuehreBefehlAus(b::Rueckgaengig);
      zeichne();
      ansicht->fuehreBefehlAus(b::Wiederholen);
      zeichne();
    }
    // Seconds per undo or redo, repaint included (shown as "m" for milliseconds).
    state.counters["je_Schritt"] =
        benchmark::Counter(2.0 * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
};

void AusrichtungEinesSchildes(benchmark::State& state) {
  Bogen bogen;
  bogen.ansicht->waehle(50, -1);
  bogen.ansicht->fuehreBefehlAus(b::AusrichtungRechts);
  bogen.hinUndZurueck(state);
}
BENCHMARK(AusrichtungEinesSchildes)->Unit(benchmark::kMillisecond);

void SchriftDesGanzenBogens(benchmark::State& state) {
  Bogen bogen;
  editor::CKelvoDoc& d = bogen.ansicht->dokument();
  // What the font command does with nothing selected, without its dialog.
  editor::Aenderungsaufnahme aufnahme(d, editor::aenderung::Schriftart, editor::alleSchilder(d), true);
  for (int i = 0; i < 99; ++i)
    for (int j = 0; j < 5; ++j) {
      d.Aufkleber[i].Felder[j].Schrift.name = "DejaVu Serif";
      d.Aufkleber[i].Felder[j].Schrift.gewicht = 700;
    }
  d.bogen().vorgaben.schrift.name = "DejaVu Serif";
  aufnahme.abschliessen();
  bogen.hinUndZurueck(state);
}
BENCHMARK(SchriftDesGanzenBogens)->Unit(benchmark::kMillisecond);

// The repaint alone, for comparison.
void NurNeuzeichnen(benchmark::State& state) {
  Bogen bogen;
  for (auto _ : state) bogen.zeichne();
}
BENCHMARK(NurNeuzeichnen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return varnelo::bench::laufeBenchmarks<QApplication>(argc, argv); }
