#pragma once

#include <string>
#include <vector>

#include "platform/core/ordered_map.hpp"
#include "platform/core/reflect.hpp"

namespace metagame {

// One level; the level controller lists one level entry per row.
struct TavexLevelRecord {
  int Level = 0;
  std::string PrefabName;
  std::string Description;
  std::vector<std::string> Rewards;
  platform::OrderedMap<std::string, int> AltReward;
};
REFLECT(TavexLevelRecord, Level, PrefabName, Description, Rewards, AltReward);

}  // namespace metagame
