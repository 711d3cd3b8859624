#pragma once

#include <string>

namespace metagame {

// A spend of the currency Id was refused: the balance would have gone below zero.
struct OnNotEnoughCurrencySignal {
  std::string Id;
};

}  // namespace metagame
