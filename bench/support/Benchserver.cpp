/*
 * Chooses the benchmarks' database: VARNELO_BENCH_SERVER is returned unchanged, with no database
 * created; otherwise the shared test server supplies a new one, or the result is empty.
 */
#include "bench/support/Benchserver.h"

#include <cstdio>
#include <cstdlib>

#include "tests/support/Postgresserver.h"

namespace varnelo::bench {

std::string benchDatenbank() {
  if (const char* server = std::getenv("VARNELO_BENCH_SERVER")) return server;
  auto& eigener = varnelo::test::Postgresserver::gemeinsam();
  if (!eigener.verfuegbar()) {
    std::fprintf(stderr, "Kein Server für die Messung: %s\n", eigener.grund().c_str());
    return {};
  }
  return eigener.neueDatenbank();
}

}  // namespace varnelo::bench
