#pragma once

#include <string>

#include "platform/core/reflect.hpp"

namespace metagame {

// One currency of the game; the soft currency is "Coin".
struct TavexCurrencyRecord {
  std::string Id;
  std::string Name;
  std::string IconAddressable;
  // The cap of the balance, copied into a currency entry when it is made.
  int Max = 0;
  // Asset key of the object that flies to the counter when the currency is granted.
  std::string FlyingObject;
};
REFLECT(TavexCurrencyRecord, Id, Name, IconAddressable, Max, FlyingObject);

}  // namespace metagame
