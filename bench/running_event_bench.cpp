// A steady frame of the running event on the headless engine over the game's content: the main
// scene's track with the pet swimming at its floor speed, its parent, the two checkpoints of
// level 4 placed on the track, the end label and the running screen open. The pet goes back to
// the start of the track (timing paused) before it reaches a checkpoint. Time and heap
// allocations per frame. Run it from the game_screens folder, where the game's tests find the
// content.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "allocation_counter.hpp"
#include "bench/quiet_main.hpp"
#include "game_screens/testing/running_event_test.hpp"

namespace {

class RunningWorld final : public game_screens::testkit::RunningEventTest {
 public:
  RunningWorld() { StartRun(4); }
  void TestBody() override {}

  void Frame() { loop.Step(platform::TestLoop::kFrame); }
  // The follower starts its distance again whenever it is enabled.
  void BackToStart() {
    platform::GameObject& follower =
        Track().GetTransform().Find("BrambletHolder/Follower")->GetGameObject();
    follower.SetActive(false);
    follower.SetActive(true);
    Frame();
  }
  bool Running() { return Map().IsActive() && Map().RunningEvents().size() == 2; }
};

void BM_RunningEventSteadyFrame(benchmark::State& state) {
  RunningWorld world;
  if (!world.Running()) {
    state.SkipWithError("the run did not start with its two checkpoints");
    return;
  }
  for (int i = 0; i < 30; ++i) world.Frame();  // settles at the floor speed
  std::uint64_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    if (frames % 120 == 119) {
      state.PauseTiming();
      world.BackToStart();
      state.ResumeTiming();
    }
    const std::uint64_t before = bench::Allocations();
    world.Frame();
    allocations += bench::Allocations() - before;
    ++frames;
  }
  if (!world.Running()) state.SkipWithError("a checkpoint or the end stopped the run");
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
}
BENCHMARK(BM_RunningEventSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithQuietConsole(argc, argv); }
