#pragma once

#include <memory>

#include "platform/core/reflect.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/core/sprite.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/t_view_mono.hpp"

namespace game_screens::option {

// One option button: its text and a background and icon for its kind.
class SelectableOptionView final : public screenflow::TViewMono {
 public:
  platform::Ref<platform::ui::Image> imgBg;
  platform::Ref<platform::ui::Image> imgIcon;
  // An ad marker the asset shows on options behind a rewarded ad; the code never switches it.
  platform::Ref<platform::GameObject> objAds;
  platform::Ref<platform::ui::Text> txtDescription;
  platform::Ref<platform::ui::Button> btnSelect;
  std::shared_ptr<const platform::ui::Sprite> bgGoodSprite;
  std::shared_ptr<const platform::ui::Sprite> bgHybridSprite;
  std::shared_ptr<const platform::ui::Sprite> bgBadSprite;
  std::shared_ptr<const platform::ui::Sprite> iconGoodSprite;
  std::shared_ptr<const platform::ui::Sprite> iconHybridSprite;
  std::shared_ptr<const platform::ui::Sprite> iconBadSprite;
};
REFLECT(SelectableOptionView, imgBg, imgIcon, objAds, txtDescription, btnSelect, bgGoodSprite,
        bgHybridSprite, bgBadSprite, iconGoodSprite, iconHybridSprite, iconBadSprite);

}  // namespace game_screens::option
