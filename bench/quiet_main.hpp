#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace bench {

// Runs the registered benchmarks with the engine console silenced (unless BRAMBLET_CONSOLE_LEVEL
// says otherwise), so what the code under measurement logs stays out of the figures.
inline int RunWithQuietConsole(int argc, char** argv) {
  setenv("BRAMBLET_CONSOLE_LEVEL", "off", /*overwrite=*/0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
