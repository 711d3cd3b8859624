#pragma once

#include <memory>

#include "framework/data/i_local_data.hpp"
#include "metagame/blueprints/unlock_type.hpp"
#include "metagame/data/i_tavex_local_data.hpp"
#include "metagame/data/level_data.hpp"
#include "platform/core/ordered_map.hpp"
#include "platform/core/reflect.hpp"
#include "platform/di/type_key.hpp"

namespace metagame {

class TavexLevelDataController;

// The player's level progress.
class TavexUserLevelData final : public framework::ILocalData, public ITavexLocalData {
 public:
  metagame::UnlockType UnlockedFeature = UnlockType::Default;
  int CurrentLevel = 1;
  platform::OrderedMap<int, std::shared_ptr<LevelData>> LevelToLevelData;
  // Kept in the stored format; nothing reads or writes it.
  int LastUnlockRewardLevel = 0;

  // The entry of `level` must exist (the level controller makes entries on first read).
  void SetLevelStatusByLevel(int level, LevelData::Status status);

  void Init() override {}
  platform::di::TypeKey ControllerType() const override {
    return platform::di::KeyOf<TavexLevelDataController>();
  }
};
REFLECT(TavexUserLevelData, UnlockedFeature, CurrentLevel, LevelToLevelData, LastUnlockRewardLevel);

}  // namespace metagame
