// Cost of one publish per subscriber count, against a plain loop over the same handlers.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/messaging/broker.hpp"

namespace {

struct Message {
  int value;
};

void BM_PlainLoop(benchmark::State& state) {
  int sum = 0;
  // The handlers are copies of one lambda and add to the same sum, so the baseline is one
  // std::function call per subscriber.
  std::vector<std::function<void(const Message&)>> handlers(
      state.range(0), [&sum](const Message& m) { sum += m.value; });
  const Message message{1};
  for (auto _ : state) {
    for (auto& handler : handlers) handler(message);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PlainLoop)->Arg(1)->Arg(10)->Arg(100);

void BM_BrokerPublish(benchmark::State& state) {
  int sum = 0;
  platform::messaging::Broker<Message> broker;
  platform::messaging::IPublisher<Message>& publisher = broker;
  // Holds the subscriptions through the timed loop. Declared after the broker, it is destroyed
  // first.
  std::vector<platform::messaging::Subscription> subscriptions;
  for (int i = 0; i < state.range(0); ++i) {
    subscriptions.push_back(broker.Subscribe([&sum](const Message& m) { sum += m.value; }));
  }
  const Message message{1};
  for (auto _ : state) {
    // With a value of 1, one publish raises sum by the number of subscribers, for example by 100
    // with Arg(100).
    publisher.Publish(message);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_BrokerPublish)->Arg(1)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
