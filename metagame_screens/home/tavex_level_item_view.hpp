#pragma once

#include <memory>

#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "metagame/data/level_data.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/core/sprite.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/t_view_mono.hpp"

namespace metagame_screens {

// One level of the level-select grid: its number, a background by state and a button that
// works unless the level is locked.
class TavexLevelItemView : public screenflow::TViewMono {
 public:
  platform::Ref<platform::ui::Text> LevelText;
  platform::Ref<platform::ui::Image> BackgroundImage;
  platform::Ref<platform::ui::Button> LevelButton;
  std::shared_ptr<const platform::ui::Sprite> LockedSprite;
  std::shared_ptr<const platform::ui::Sprite> NowSprite;
  std::shared_ptr<const platform::ui::Sprite> PassedSprite;
  std::shared_ptr<const platform::ui::Sprite> SkippedSprite;

  // std::out_of_range("levelStatus") for a state that is none of the three.
  virtual void InitView(metagame::LevelData& levelData, metagame::TavexLevelDataController& levels);
};
REFLECT(TavexLevelItemView, LevelText, BackgroundImage, LevelButton, LockedSprite, NowSprite,
        PassedSprite, SkippedSprite);

}  // namespace metagame_screens
