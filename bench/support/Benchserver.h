#pragma once
// The PostgreSQL server of the benchmarks: the one VARNELO_BENCH_SERVER names (a libpq
// connection string, for figures on a real server), otherwise one of their own on this
// computer as the tests start it. Each call gives an empty database of its own where it can.
#include <string>

namespace varnelo::bench {

// Empty when no server can be started (the reason is printed).
std::string benchDatenbank();

}  // namespace varnelo::bench
