// Headless start-up with ads off, from nothing to "1.MainScene" active with every table and
// record loaded: the platform host (folders, catalogue, preferences), the project scope and the
// frames of the loading scene. The clocks are manual and move a second a frame, so the
// app-open time limit of the loading screen (a wait, not work) passes in a few frames; what is
// measured is the work. Counters: host = the platform host, scope = the project scope and the
// loading scene's start, frames = the frames until the main scene is active.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/frame_runner.hpp"
#include "app/game_start.hpp"
#include "bench/quiet_main.hpp"
#include "platform/engine/engine.hpp"
#include "platform/storage/testing/temp_dir.hpp"

namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void StartUp(benchmark::State& state, bool returningPlayer) {
  auto data = std::make_unique<platform::storage::TempDir>();
  double host = 0, scope = 0, frames = 0, runs = 0;
  for (auto _ : state) {
    if (!returningPlayer) {
      state.PauseTiming();
      data = std::make_unique<platform::storage::TempDir>();
      state.ResumeTiming();
    }
    const auto start = std::chrono::steady_clock::now();
    app::LaunchOptions options;
    options.headless = true;
    options.ads = platform::sdk::AdsMode::Off;
    options.dataDir = data->Path();
    options.contentDir = BRAMBLET_CONTENT_DIR;
    app::PlatformHost platformHost(options);
    host += MillisecondsSince(start);
    auto clock = std::make_shared<platform::ManualSystemClock>();
    auto monotonic = std::make_shared<platform::ManualMonotonicClock>();
    const auto built = std::chrono::steady_clock::now();
    app::StartGame(platformHost, {clock, monotonic});
    scope += MillisecondsSince(built);
    int frame = 0;
    for (; frame < 600; ++frame) {
      const platform::Scene& active = platformHost.GetEngine().Scenes().ActiveScene();
      if (active.Name() == "1.MainScene") break;
      clock->Advance(platform::TimeSpan::FromSeconds(1));
      // As a headless run does: the tables parse on workers while frames would race past them.
      platformHost.Loop().WaitForOutsideWork(app::kHeadlessWorkWait);
      platformHost.Loop().Step(1.0 / 60);
    }
    if (frame == 600) {
      state.SkipWithError("the main scene never became active");
      platformHost.Quit();
      break;
    }
    frames += frame;
    ++runs;
    state.PauseTiming();
    platformHost.Quit();
    state.ResumeTiming();
  }
  state.counters["host_ms"] = host / runs;
  state.counters["scope_ms"] = scope / runs;
  state.counters["frames"] = frames / runs;
}

void BM_StartUpNewPlayer(benchmark::State& state) { StartUp(state, false); }
void BM_StartUpReturningPlayer(benchmark::State& state) { StartUp(state, true); }
BENCHMARK(BM_StartUpNewPlayer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartUpReturningPlayer)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return bench::RunWithQuietConsole(argc, argv); }
