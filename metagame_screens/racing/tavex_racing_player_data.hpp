#pragma once

#include <string>

#include "platform/core/reflect.hpp"

namespace metagame_screens {

// One racer of the racing event.
struct TavexRacingPlayerData {
  std::string Name;
  std::string CountryCode;  // two letters
  std::string IconAddressable;
  int Score = 0;
  bool IsClaimItem = false;  // stored, never set or read
};
REFLECT(TavexRacingPlayerData, Name, CountryCode, IconAddressable, Score, IsClaimItem);

}  // namespace metagame_screens
