// The peak memory of a full play-through: the real program, headless with ads off, plays
// first_play.play (a new player's adoption, a restart, the first running event with its trivia,
// level 1 to its choice, the level complete screen, the next run) over an empty data folder, as a
// child; its peak resident size comes from wait4's resource usage. The time is that of the whole
// play, frames following one another at once. Counters: peak_rss_mb.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/program_play.hpp"
#include "bench/quiet_main.hpp"
#include "platform/storage/testing/temp_dir.hpp"

namespace {

void BM_FirstPlayPeakMemory(benchmark::State& state) {
  const platform::storage::TempDir logs;
  long peakKb = 0;
  for (auto _ : state) {
    const platform::storage::TempDir data;
    const bench::ChildRun run = bench::PlayInChild(BRAMBLET_SCENARIO_DIR "/first_play.play",
                                                   data.Path(), logs / "stderr.log");
    if (const std::string failure = bench::Failure(run); !failure.empty()) {
      state.SkipWithError(failure.c_str());
      return;
    }
    state.SetIterationTime(run.milliseconds / 1000);
    peakKb = std::max(peakKb, run.peakResidentKb);
  }
  state.counters["peak_rss_mb"] = static_cast<double>(peakKb) / 1024;
}
BENCHMARK(BM_FirstPlayPeakMemory)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithQuietConsole(argc, argv); }
