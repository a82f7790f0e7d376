// Reading text lists whose quoted cells hold many line breaks: the time must grow with the
// file, not with its square. Two shapes: many full cells (each just below the longest a cell
// may be, a line break every 20 characters), and one cell of the whole file, which the reader
// must refuse at its first kilobytes.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "editor/liste/Listengrenzen.h"
#include "editor/liste/Tabelle.h"

namespace varnelo::bench {
namespace {

std::string zelle(std::size_t zeichen) {
  std::string text;
  while (text.size() + 20 < zeichen) text += "Zeile einer Notiz\r\n";
  return text;
}

void schreibe(const std::string& datei, const std::string& inhalt) { std::ofstream(datei, std::ios::binary) << inhalt; }

void lese(benchmark::State& state, const std::string& datei, bool gelingt) {
  for (auto _ : state) {
    editor::Tabelle t;
    QString fehler;
    if (editor::leseTabelle(datei, t, fehler) != gelingt) state.SkipWithError(fehler.toStdString().c_str());
    benchmark::DoNotOptimize(t);
  }
}

// MB of quoted cells of nearly 4,000 characters each, one per row.
void BM_VieleZellenMitZeilenumbruechen(benchmark::State& state) {
  QTemporaryDir ordner;
  const std::string datei = ordner.filePath(QStringLiteral("notizen.csv")).toStdString();
  const std::string eine =
      "Akte;\"" + zelle(static_cast<std::size_t>(editor::Listengrenzen::laengsteZelle) - 40) + "\"\n";
  std::string inhalt;
  while (inhalt.size() < static_cast<std::size_t>(state.range(0)) << 20) inhalt += eine;
  schreibe(datei, inhalt);
  lese(state, datei, true);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(inhalt.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_VieleZellenMitZeilenumbruechen)->Arg(14)->Arg(28)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

// One quoted cell of the whole file: refused by its length.
void BM_EineZelleSoGrossWieDieDatei(benchmark::State& state) {
  QTemporaryDir ordner;
  const std::string datei = ordner.filePath(QStringLiteral("eine.csv")).toStdString();
  std::string inhalt = "Akte;\"";
  const std::string zeilen = zelle(1 << 20);
  while (inhalt.size() < static_cast<std::size_t>(state.range(0)) << 20) inhalt += zeilen;
  schreibe(datei, inhalt + "\"\n");
  lese(state, datei, false);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(inhalt.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EineZelleSoGrossWieDieDatei)->Arg(14)->Arg(28)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace varnelo::bench

int main(int argc, char** argv) {
  QCoreApplication qt(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
