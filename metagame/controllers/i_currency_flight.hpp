#pragma once

#include <string>
#include <string_view>

#include "platform/core/task.hpp"
#include "platform/engine/rect_transform.hpp"

namespace metagame {

// The flying-currency effect as the inventory asks for it: the counter of a currency on screen,
// and the flight of the currency's objects to it.
class ICurrencyFlight {
 public:
  virtual ~ICurrencyFlight() = default;

  // The icon of the first active counter of the currency under the root canvas; null when none
  // is on screen.
  virtual platform::RectTransform* FindCounterIcon(std::string_view currencyId) = 0;

  // Flies between minAmount and maxAmount copies of the object `flyingObjectKey` from
  // startRect to target in `time` seconds; completes when the flight ends. Both rectangles are
  // read before the first wait.
  virtual platform::Task<> PlayAnimation(platform::RectTransform& startRect, int minAmount,
                                         int maxAmount, float time, platform::RectTransform& target,
                                         std::string flyingObjectKey, float punchFactor) = 0;
};

}  // namespace metagame
