/*
 * Adds stars to the base cell: the base fill runs first, then the stars are switched and the
 * number is moved to make room for them.
 */
#include "metagame_screens/home/tavex_level_item_with_star_view.hpp"

namespace metagame_screens {

void TavexLevelItemWithStarView::InitView(metagame::LevelData& levelData,
                                          metagame::TavexLevelDataController& levels) {
  TavexLevelItemView::InitView(levelData, levels);
  // Writes to the caller's record, not to a copy, so the zero outlasts this call.
  if (levelData.LevelStatus != metagame::LevelData::Status::Passed) levelData.StarCount = 0;
  for (int i = 0; i < static_cast<int>(StarList.size()); ++i) {
    // A count of 2 turns on indexes 0 and 1 and turns the rest off, so stars from an earlier fill
    // don't linger.
    if (StarList[i]) StarList[i]->SetActive(i < levelData.StarCount);
  }
  if (LevelText) {
    LevelText->SetAlignment(levelData.StarCount > 0 ? platform::ui::TextAnchor::UpperCenter
                                                    : platform::ui::TextAnchor::MiddleCenter);
  }
}

}  // namespace metagame_screens
