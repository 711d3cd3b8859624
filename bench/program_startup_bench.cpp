// The real program's start-up, headless with ads off, from its spawn to its exit once "1.MainScene"
// is active: it plays main_scene.play, whose one line waits for the main scene, then quits with
// its records saved. New player: an empty data folder each time. Returning player: the folder of
// a player who played first_play.play (adoption, a run, level 1, the next run). The frames follow
// one another at once on clocks that move 1/60 s a frame, so the loading screen's app-open wait
// takes its frames but no wall time of its own. Counters: peak_rss_mb = the child's peak resident
// size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "bench/program_play.hpp"
#include "bench/quiet_main.hpp"
#include "platform/storage/testing/temp_dir.hpp"

namespace {

using platform::storage::TempDir;

// Plays `scenario` once; none (the benchmark skipped with why) when it failed.
std::optional<bench::ChildRun> Play(benchmark::State& state, const char* scenario,
                                    const TempDir& data, const TempDir& logs) {
  bench::ChildRun run = bench::PlayInChild(scenario, data.Path(), logs / "stderr.log");
  if (const std::string failure = bench::Failure(run); !failure.empty()) {
    state.SkipWithError(failure.c_str());
    return std::nullopt;
  }
  return run;
}

void StartUp(benchmark::State& state, bool returningPlayer) {
  const TempDir logs;
  auto data = std::make_unique<TempDir>();
  if (returningPlayer && !Play(state, BRAMBLET_SCENARIO_DIR "/first_play.play", *data, logs)) {
    return;
  }
  long peakKb = 0;
  for (auto _ : state) {
    if (!returningPlayer) data = std::make_unique<TempDir>();
    const auto run = Play(state, BRAMBLET_BENCH_DIR "/main_scene.play", *data, logs);
    if (!run) return;
    state.SetIterationTime(run->milliseconds / 1000);
    peakKb = std::max(peakKb, run->peakResidentKb);
  }
  state.counters["peak_rss_mb"] = static_cast<double>(peakKb) / 1024;
}

void BM_ProgramStartUpNewPlayer(benchmark::State& state) { StartUp(state, false); }
void BM_ProgramStartUpReturningPlayer(benchmark::State& state) { StartUp(state, true); }
BENCHMARK(BM_ProgramStartUpNewPlayer)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ProgramStartUpReturningPlayer)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) { return bench::RunWithQuietConsole(argc, argv); }
