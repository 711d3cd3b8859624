// Steady frames of the real game as a player reaches them: the composition root over the game's
// content, headless with ads off, frames of 1/60 s, played by the player driver through the
// scenario files beside this one. Home: after the adoption (adopt.play), the home screen once its
// opening has settled. Running event: the first run after its trivia, the pet swimming at its own
// pace (running.play), which takes it to the track's end in under six seconds. Cutscene: level
// 1's cutscene looping behind its option screen (cutscene.play). One iteration is one frame, a
// fixed count of them: ten seconds of game time, four in the run. Counters: allocs_per_frame =
// heap allocations per frame on average, alloc_frames = the share of frames that allocate at all
// (those of timers that fire: analytics events, the reachability poll).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <memory>
#include <string>

#include "bench/allocation_counter.hpp"
#include "bench/quiet_main.hpp"
#include "testkit/player_driver.hpp"
#include "testkit/scenario.hpp"

namespace {

// A new player's game played through `scenarios` in order, then `settle` seconds more; none (the
// benchmark skipped with why) when a line failed.
std::unique_ptr<testkit::PlayerDriver> Reach(benchmark::State& state,
                                             std::initializer_list<const char*> scenarios,
                                             double settle) {
  try {
    app::LaunchOptions options;
    options.contentDir = BRAMBLET_CONTENT_DIR;
    auto game = std::make_unique<testkit::PlayerDriver>(options);
    for (const char* name : scenarios) {
      testkit::Scenario::Load(std::string(BRAMBLET_BENCH_DIR "/") + name).Play(*game);
    }
    game->Seconds(settle);
    return game;
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return nullptr;
  }
}

// Times single frames; skipped when the game is no longer in `gameState` at the end.
void SteadyFrames(benchmark::State& state, testkit::PlayerDriver& game,
                  const std::string& gameState) {
  std::uint64_t allocations = 0, allocatingFrames = 0, frames = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::Allocations();
    game.Frames(1);
    const std::uint64_t made = bench::Allocations() - before;
    allocations += made;
    allocatingFrames += made > 0;
    ++frames;
  }
  if (game.GameState() != gameState) {
    state.SkipWithError(("the game left " + gameState + " for " + game.GameState()).c_str());
    return;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["alloc_frames"] = static_cast<double>(allocatingFrames) / frames;
}

void BM_HomeFrame(benchmark::State& state) {
  if (auto game = Reach(state, {"adopt.play"}, 5)) SteadyFrames(state, *game, "GameHomeState");
}
void BM_RunningEventFrame(benchmark::State& state) {
  if (auto game = Reach(state, {"adopt.play", "running.play"}, 0.5)) {
    SteadyFrames(state, *game, "StartRunningState");
  }
}
void BM_CutsceneFrame(benchmark::State& state) {
  if (auto game = Reach(state, {"adopt.play", "running.play", "cutscene.play"}, 5)) {
    SteadyFrames(state, *game, "EvaluateNextActionState");
  }
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_RunningEventFrame)->Unit(benchmark::kMicrosecond)->Iterations(240);
BENCHMARK(BM_CutsceneFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithQuietConsole(argc, argv); }
