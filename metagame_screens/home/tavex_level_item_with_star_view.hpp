#pragma once

#include <vector>

#include "metagame_screens/home/tavex_level_item_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace metagame_screens {

// A level cell with its stars: a level not passed has none (its record's count is set to 0).
class TavexLevelItemWithStarView final : public TavexLevelItemView {
 public:
  std::vector<platform::Ref<platform::GameObject>> StarList;

  void InitView(metagame::LevelData& levelData,
                metagame::TavexLevelDataController& levels) override;
};
REFLECT_DERIVED(TavexLevelItemWithStarView, TavexLevelItemView, StarList);

}  // namespace metagame_screens
