#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/disposable.hpp"
#include "platform/core/math.hpp"
#include "platform/core/observable_timers.hpp"
#include "platform/core/random.hpp"
#include "platform/media/physics/bounds.hpp"

namespace metagame {

class TavexExtension {
 public:
  TavexExtension() = delete;

  // Rolls a random item now and every `currentCycle` seconds (everyCycle gets each), counting the
  // cooldown down by the cycle; once it is spent, onComplete gets the item at finalItemIndex (a
  // random one for -1) and the timer stops. randomTimerDispose is replaced by the timer's
  // subscription (a running one is disposed first).
  template <class T>
  static void GachaItemWithTimer(const std::vector<T>& items,
                                 platform::Disposable& randomTimerDispose,
                                 std::function<void(const T&)> onComplete,
                                 std::function<void(const T&)> everyCycle,
                                 platform::IRandom& random, float currentCooldownTime = 1.0f,
                                 float currentCycle = 0.5f, int finalItemIndex = -1) {
    randomTimerDispose.Dispose();
    if (items.empty()) return;
    auto cooldown = std::make_shared<float>(currentCooldownTime);
    randomTimerDispose =
        platform::Timer(0, currentCycle)
            .Subscribe([items, &randomTimerDispose, onComplete = std::move(onComplete),
                        everyCycle = std::move(everyCycle), &random, cooldown, currentCycle,
                        finalItemIndex](std::int64_t) {
              const int count = static_cast<int>(items.size());
              if (everyCycle) everyCycle(items[random.Range(0, count)]);
              if (*cooldown > 0) {
                *cooldown -= currentCycle;
                return;
              }
              const int index = finalItemIndex == -1 ? random.Range(0, count) : finalItemIndex;
              if (onComplete) onComplete(items.at(index));
              randomTimerDispose.Dispose();  // last: nothing of this tick is touched after it
            });
  }

  static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

  // A point whose every coordinate is uniform between the centre minus and plus the extent.
  static platform::Vector3 RandomPointInBounds(const platform::media::Bounds& bounds,
                                               platform::IRandom& random) {
    const platform::Vector3 min = bounds.Min();
    const platform::Vector3 max = bounds.Max();
    return {random.Range(min.x, max.x), random.Range(min.y, max.y), random.Range(min.z, max.z)};
  }
};

}  // namespace metagame
