#pragma once

#include <memory>

#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/core/sprite.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/t_view_mono.hpp"

namespace game_screens::flow {

// A cell of the shop's item grid: the item's icon (the whole cell tries it on) and the buy
// button with its price, "GET", use or "USED" state.
class ShopItemView final : public screenflow::TViewMono {
 public:
  platform::Ref<platform::ui::Image> imageIcon;
  platform::Ref<platform::ui::Text> textPrice;
  platform::Ref<platform::ui::Text> textOwned;
  platform::Ref<platform::ui::Text> textUse;
  platform::Ref<platform::ui::Button> buttonBG;
  platform::Ref<platform::ui::Button> buttonBuy;
  std::shared_ptr<const platform::ui::Sprite> spriteBuyDefault;
  std::shared_ptr<const platform::ui::Sprite> spriteBuyByAds;
  std::shared_ptr<const platform::ui::Sprite> spriteBuyDone;
  std::shared_ptr<const platform::ui::Sprite> spriteItemOwner;
};
REFLECT(ShopItemView, imageIcon, textPrice, textOwned, textUse, buttonBG, buttonBuy,
        spriteBuyDefault, spriteBuyByAds, spriteBuyDone, spriteItemOwner);

}  // namespace game_screens::flow
