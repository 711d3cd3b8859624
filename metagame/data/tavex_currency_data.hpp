#pragma once

#include <string>
#include <utility>

#include "platform/core/reflect.hpp"

namespace metagame {

// The balance of one currency.
class TavexCurrencyData {
 public:
  TavexCurrencyData() = default;
  TavexCurrencyData(std::string id, int value, int maxValue, int totalEarned)
      : Id(std::move(id)), Value(value), TotalEarned(totalEarned), MaxValue(maxValue) {}

  std::string Id;
  int Value = 0;
  // Kept in the stored format; nothing changes it.
  int TotalEarned = 0;
  // The cap, copied from the currency row when the entry is made.
  int MaxValue = 0;
};
REFLECT(TavexCurrencyData, Id, Value, TotalEarned, MaxValue);

}  // namespace metagame
