// Repaint of a zoomed sheet: 21 labels with 5 text fields each into an image of window size.
// A repaint must stay well below one frame (16 ms), with codes in the fields too.
#include <benchmark/benchmark.h>

#include "bench/support/Benchmarkstart.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "editor/model/CKelvoDoc.h"
#include "editor/zeichnung/Aufkleberzeichnung.h"

namespace {

using namespace varnelo;

// A4 sheet with 3 columns x 7 rows of 70 x 42 mm labels, 5 fields each with typical texts.
std::unique_ptr<varnelo::editor::CKelvoDoc> bogen() {
  auto d = std::make_unique<varnelo::editor::CKelvoDoc>();
  auto typ = std::make_shared<schildtyp::Schildtyp>();
  typ->breite = platform::Millimeter(210);
  typ->hoehe = platform::Millimeter(297);
  d->bogen().typ = typ;
  d->bogen().aufkleberAnzahl = 21;
  const char* texte[] = {"Buchhaltung", "Rechnungen\r\nEingang", "2024", "Ordner 17 von 40",
                         "Steuerberater Müller & Partner"};
  for (int i = 0; i < 21; ++i) {
    varnelo::editor::AufkleberEintrag& a = d->Aufkleber[i];
    a.Nummer = i;
    a.AufkleberAnzahl = 21;
    a.X = (i % 3) * 70;
    a.Y = 1 + (i / 3) * 42;
    a.W = 70;
    a.H = 42;
    a.EckeW = a.EckeH = 3;
    a.FeldAnzahl = 5;
    a.LogoAnzahl = 1;
    a.Logos[0].X = 2;
    a.Logos[0].Y = 2;
    a.Logos[0].W = 8;
    a.Logos[0].H = 8;
    for (int j = 0; j < 5; ++j) {
      varnelo::editor::FeldEintrag& f = a.Felder[j];
      f.Nummer = j;
      f.X = 12;
      f.Y = 2 + j * 8;
      f.W = 55;
      f.H = 7;
      f.Text = texte[j];
      f.Ausrichtung = j % 3;
      f.Schrift.name = "DejaVu Sans";
      f.Schrift.hoehe = j == 0 ? -24 : -16;
    }
  }
  return d;
}

void neuzeichnen(benchmark::State& state, const varnelo::editor::CKelvoDoc& d) {
  QImage fenster(1280, 800, QImage::Format_RGB32);
  const double s = 2.0 * fenster.height() / d.bogen().hoehe();
  for (auto _ : state) {
    fenster.fill(Qt::white);
    QPainter maler(&fenster);
    maler.setBrush(Qt::white);
    maler.setBackground(Qt::white);
    maler.setBackgroundMode(Qt::OpaqueMode);
    zeichneBogen(maler, d, s, 0, 0, 4, 1);
    maler.end();
    benchmark::DoNotOptimize(fenster.constBits());
  }
}

void NeuzeichnenGezoomt(benchmark::State& state) { neuzeichnen(state, *bogen()); }
BENCHMARK(NeuzeichnenGezoomt)->Unit(benchmark::kMillisecond);

// The same sheet with every label's fourth field shown as a Code 128: each repaint encodes the
// 21 codes afresh.
void NeuzeichnenGezoomtMitStrichcodes(benchmark::State& state) {
  auto d = bogen();
  for (int i = 0; i < 21; ++i) d->Aufkleber[i].Felder[3].Code = "Code128";
  neuzeichnen(state, *d);
}
BENCHMARK(NeuzeichnenGezoomtMitStrichcodes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return varnelo::bench::laufeBenchmarks<QGuiApplication>(argc, argv); }
