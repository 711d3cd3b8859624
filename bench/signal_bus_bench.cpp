// Cost of one SignalBus::Fire per subscriber count, against a plain loop of std::function calls
// over the same member callbacks, with the heap allocations made per Fire.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "framework/signals/signal_bus.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/di/container_builder.hpp"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// GCC sees through the replacement and flags free() on what "new" returned; that is the point.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct CoinsChangedSignal {
  int Value = 0;
};

struct Listener {
  long sum = 0;
  void OnCoinsChanged(const CoinsChangedSignal& signal) { sum += signal.Value; }
};

// Allocations per iteration over the timed loop.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state)
      : state_(state), start_(allocations.load(std::memory_order_relaxed)) {}
  ~AllocationCounter() {
    const long made = allocations.load(std::memory_order_relaxed) - start_;
    state_.counters["allocs_per_fire"] =
        static_cast<double>(made) / static_cast<double>(state_.iterations());
  }

 private:
  benchmark::State& state_;
  long start_;
};

void BM_PlainLoop(benchmark::State& state) {
  std::vector<Listener> listeners(state.range(0));
  std::vector<std::function<void(const CoinsChangedSignal&)>> handlers;
  for (auto& l : listeners) {
    handlers.emplace_back(
        [target = &l](const CoinsChangedSignal& s) { target->OnCoinsChanged(s); });
  }
  const CoinsChangedSignal signal{1};
  {
    AllocationCounter counter(state);
    for (auto _ : state) {
      for (auto& handler : handlers) handler(signal);
      benchmark::ClobberMemory();
    }
  }
  benchmark::DoNotOptimize(listeners.front().sum);
}
BENCHMARK(BM_PlainLoop)->Arg(1)->Arg(10)->Arg(100);

// Fired through a scene scope's bus, the subscribers on the project scope's bus.
void BM_SignalBusFire(benchmark::State& state) {
  platform::di::ContainerBuilder builder;
  framework::SignalBusKovix::RegisterSignalBus(builder);
  framework::SignalBusKovix::DeclareSignal<CoinsChangedSignal>(builder);
  auto project = builder.Build();
  auto scene = project->CreateChild();
  auto projectBus = project->Resolve<framework::SignalBus>();
  auto sceneBus = scene->Resolve<framework::SignalBus>();

  std::vector<Listener> listeners(state.range(0));
  for (auto& l : listeners) projectBus->Subscribe(&l, &Listener::OnCoinsChanged);
  const CoinsChangedSignal signal{1};
  sceneBus->Fire(signal);  // the first firing looks the broker up
  {
    AllocationCounter counter(state);
    for (auto _ : state) {
      sceneBus->Fire(signal);
      benchmark::ClobberMemory();
    }
  }
  benchmark::DoNotOptimize(listeners.front().sum);
}
BENCHMARK(BM_SignalBusFire)->Arg(1)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
