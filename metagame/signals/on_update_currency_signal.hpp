#pragma once

#include <string>
#include <utility>

namespace metagame {

// A balance changed: Amount is the change actually applied (after the cap, negative for a
// spend), FinalValue the balance after it.
struct OnUpdateCurrencySignal {
  OnUpdateCurrencySignal() = default;
  OnUpdateCurrencySignal(std::string id, int amount, int finalValue)
      : Id(std::move(id)), Amount(amount), FinalValue(finalValue) {}

  std::string Id;
  int Amount = 0;
  int FinalValue = 0;
};

}  // namespace metagame
