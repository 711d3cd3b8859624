#pragma once

#include <string>
#include <vector>

#include "metagame/settings/string_to_int_dictionary.hpp"
#include "platform/core/reflect.hpp"

namespace metagame {

// The racing event's settings.
struct GameEventRacingConfig {
  // The currency whose balance is the player's racing score.
  std::string RacingCurrency;
  // The score that finishes the race (the remote value "racing_event_max_score" replaces it).
  int RacingScoreMax = 1000;
  // The highest fraction of the maximum that simulated opponents reach.
  float RacingMaxProgressionPercent = 0.8f;
  int RacingDay = 7;
  StringToIntDictionary RewardValue;
  std::vector<std::string> IconAddressableSet;
};
REFLECT(GameEventRacingConfig, RacingCurrency, RacingScoreMax, RacingMaxProgressionPercent,
        RacingDay, RewardValue, IconAddressableSet);

}  // namespace metagame
