#pragma once

#include <string>
#include <utility>

namespace metagame {

// The flying effect of a balance change has ended (or there was none): the same values as the
// change's OnUpdateCurrencySignal.
struct OnFinishCurrencyAnimationSignal {
  OnFinishCurrencyAnimationSignal() = default;
  OnFinishCurrencyAnimationSignal(std::string id, int amount, int finalValue)
      : Id(std::move(id)), Amount(amount), FinalValue(finalValue) {}

  std::string Id;
  int Amount = 0;
  int FinalValue = 0;
};

}  // namespace metagame
