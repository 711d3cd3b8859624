/*
 * Fills one level cell from its record: the number, the background and whether the button
 * responds. The status picks a sprite first and the current level's sprite may then replace it; a
 * control whose reference is empty is skipped.
 */
#include "metagame_screens/home/tavex_level_item_view.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace metagame_screens {

using Status = metagame::LevelData::Status;

void TavexLevelItemView::InitView(metagame::LevelData& levelData,
                                  metagame::TavexLevelDataController& levels) {
  if (LevelText) LevelText->SetText(fmt::format("{0}", levelData.Level));
  std::shared_ptr<const platform::ui::Sprite> background;
  switch (levelData.LevelStatus) {
    case Status::Locked:
      background = LockedSprite;
      break;
    case Status::Passed:
      background = PassedSprite;
      break;
    case Status::Skipped:
      background = SkippedSprite;
      break;
    default:
      throw std::out_of_range("levelStatus");
  }
  // Has to follow the switch, so that the current level's cell shows NowSprite whatever its
  // status; the button still goes by status alone.
  if (levelData.Level == levels.GetCurrentLevelData()->Level) background = NowSprite;
  if (BackgroundImage) BackgroundImage->SetSprite(background);
  if (LevelButton) LevelButton->SetInteractable(levelData.LevelStatus != Status::Locked);
}

}  // namespace metagame_screens
