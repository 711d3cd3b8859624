// Cost of a steady-state frame of the frame loop: time, and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/allocation_counter.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/disposable.hpp"
#include "platform/core/observable_timers.hpp"
#include "platform/core/task.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/tween/tween.hpp"

namespace {

using platform::DelayType;
using namespace platform::tween;

constexpr double kFrame = 1.0 / 60;

// The token is taken by value, so the coroutine's own frame keeps a copy for as long as it is
// suspended. A reference could outlive the temporary that the caller passes.
platform::Task<> LongWait(DelayType clock, platform::CancellationToken token) {
  co_await platform::Delay(1e6, clock, token);
}

// Steps frames, reporting heap allocations per frame next to the time.
void MeasureFrames(benchmark::State& state, platform::TestLoop& loop) {
  // The 120 frames add up to 2.0, more than two rounds of the longest tween below, which lasts
  // 0.99.
  for (int i = 0; i < 120; ++i) loop.Step(kFrame);  // warm up: buffers reach their size
  std::uint64_t allocated = 0, frames = 0;
  for (auto _ : state) {
    // Counting right around the step keeps allocations made elsewhere in the benchmark loop out of
    // the sum.
    const std::uint64_t before = bench::Allocations();
    loop.Step(kFrame);
    allocated += bench::Allocations() - before;
    ++frames;
  }
  // The maximum with 1 avoids a division by zero when no iteration ran.
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocated) / static_cast<double>(std::max<std::uint64_t>(1, frames));
}

// 1,000 coroutines waiting on long delays (on all three clocks) and 200 endless tweens of floats,
// vectors, colours and rotations with mixed eases and clocks.
void FrameWithDelaysAndTweens(benchmark::State& state) {
  platform::TestLoop loop;
  // Locals are destroyed in reverse order, so the waits go before the token source, and both
  // before the loop.
  platform::CancellationTokenSource cancel;
  std::vector<platform::Task<>> waits;
  for (int i = 0; i < 1000; ++i) {
    // The remainder picks the clock: 0, 1, 2, 0 and so on, which gives 334 waits on the first
    // clock and 333 on each of the others.
    waits.push_back(LongWait(static_cast<DelayType>(i % 3), cancel.Token()));
  }
  constexpr Ease eases[] = {Ease::Linear,    Ease::OutQuad,    Ease::InOutSine,  Ease::OutBack,
                            Ease::OutBounce, Ease::OutElastic, Ease::InOutQuart, Ease::InFlash};
  // The four vectors get their full size here and must not grow afterwards: the tweens' lambdas
  // hold references to single elements, and a reallocation would leave them dangling.
  std::vector<float> floats(50);
  std::vector<platform::Vector3> vectors(50);
  std::vector<platform::Color> colours(50);
  std::vector<platform::Quaternion> rotations(50);
  int updates = 0;
  for (int i = 0; i < 50; ++i) {
    // With 8 eases and 50 rounds, the first two eases are used 7 times and the others 6. As 8 is
    // even, an ease keeps the same loop type throughout: Linear always restarts, OutQuad always
    // goes back and forth.
    const Ease ease = eases[i % 8];
    const LoopType type = i % 2 ? LoopType::Yoyo : LoopType::Restart;
    // Durations run from 0.5 to 0.99, so tweens of different rounds do not all reach the end of a
    // loop in the same frame.
    const double d = 0.5 + 0.01 * i;
    To([&v = floats[i]] { return v; }, [&v = floats[i]](float x) { v = x; }, 1.0f, d)
        .SetEase(ease)
        .SetLoops(-1, type)
        .OnUpdate([&updates] { ++updates; });
    // Of the four kinds, only the vector tweens call SetUpdate(true), which is where the mix of
    // clocks comes from.
    To([&v = vectors[i]] { return v; }, [&v = vectors[i]](platform::Vector3 x) { v = x; },
       platform::Vector3(1, 2, 3), d)
        .SetEase(ease)
        .SetLoops(-1, type)
        .SetUpdate(true);
    To([&v = colours[i]] { return v; }, [&v = colours[i]](platform::Color x) { v = x; },
       platform::Color{0, 0, 0, 0}, d)
        .SetEase(ease)
        .SetLoops(-1, type);
    Rotate([&v = rotations[i]] { return v; },
           [&v = rotations[i]](platform::Quaternion x) { v = x; }, {0, 0, -360}, d,
           RotateMode::FastBeyond360)
        .SetEase(ease)
        .SetLoops(-1, type);
  }
  MeasureFrames(state, loop);
  benchmark::DoNotOptimize(updates);
  // One more frame after the cancel lets the waiting coroutines react while the loop and
  // everything the tweens refer to still exist.
  cancel.Cancel();
  loop.Step(kFrame);
}
BENCHMARK(FrameWithDelaysAndTweens)->Unit(benchmark::kMicrosecond);

// Reactive timers on the loop: 50 per-frame streams and 50 intervals ticking every frame.
void FrameWithObservableTimers(benchmark::State& state) {
  platform::TestLoop loop;
  std::vector<platform::Disposable> subscriptions;
  std::int64_t ticks = 0;
  for (int i = 0; i < 50; ++i) {
    subscriptions.push_back(
        platform::EveryUpdate().Subscribe([&ticks](const std::int64_t&) { ++ticks; }));
    // The period is half a frame, so an interval is due again by every step. The second argument
    // alternates between 0 and 1, 25 streams of each.
    subscriptions.push_back(
        platform::Interval(kFrame / 2, i % 2).Subscribe([&ticks](const std::int64_t&) {
          ++ticks;
        }));
  }
  MeasureFrames(state, loop);
  benchmark::DoNotOptimize(ticks);
  // Ends the subscriptions while ticks, which their handlers refer to, is still alive; without
  // this they would last until the vector is destroyed, after ticks.
  subscriptions.clear();
  loop.Step(kFrame);
}
BENCHMARK(FrameWithObservableTimers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
