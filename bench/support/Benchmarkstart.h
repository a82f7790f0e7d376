#pragma once
// The main of every benchmark program: a Qt application of the kind `Anwendung` on the
// offscreen platform (unless the caller names another), then Google Benchmark.
#include <benchmark/benchmark.h>
#include <QByteArray>
#include <QtGlobal>

namespace varnelo::bench {

template <class Anwendung>
int laufeBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Anwendung app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace varnelo::bench
