/*
 * Replaces the currency flight in tests: PlayAnimation records the flying object's key and
 * suspends on a completion source, and Land completes those sources so that the waiting callers go
 * on.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "metagame/controllers/i_currency_flight.hpp"
#include "platform/core/task_completion_source.hpp"

namespace metagame::testing {

// A counter icon for the currencies in `counters`; each flight waits until Land().
class FakeCurrencyFlight final : public ICurrencyFlight {
 public:
  platform::RectTransform* FindCounterIcon(std::string_view currencyId) override {
    for (const auto& id : counters) {
      if (id == currencyId) return icon;
    }
    return nullptr;
  }
  platform::Task<> PlayAnimation(platform::RectTransform&, int, int, float,
                                 platform::RectTransform&, std::string flyingObjectKey,
                                 float) override {
    flown.push_back(std::move(flyingObjectKey));
    // The coroutine holds its own shared pointer, so the source outlives its removal from the
    // list.
    auto flight = landings.emplace_back(std::make_shared<platform::TaskCompletionSource<>>());
    co_await flight->GetTask();
  }
  // Ends every flight in the air.
  void Land() {
    // The list is emptied first, so a flight started by a resumed caller waits for the next Land.
    for (const auto& flight : std::exchange(landings, {})) flight->TrySetResult();
  }

  std::vector<std::string> counters;
  // Not owned; while it is null, even a listed currency has no icon.
  platform::RectTransform* icon = nullptr;
  std::vector<std::string> flown;
  std::vector<std::shared_ptr<platform::TaskCompletionSource<>>> landings;
};

}  // namespace metagame::testing
