#pragma once

#include <memory>
#include <vector>

#include "game_screens/ui_base_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/core/sprite.hpp"

namespace game_screens::minigames {

// The card-swipe screen: the card on top (the one that moves), the card beneath it, Like and
// Dislike, and the deck of card pictures.
class TinderSwipingMiniGameScreenView final : public UIBaseView {
 public:
  platform::Ref<platform::ui::Button> btnLike;
  platform::Ref<platform::ui::Button> btnDislike;
  platform::Ref<platform::ui::Image> imgCurrentTinderCard;
  platform::Ref<platform::ui::Image> imgNextTinderCard;
  std::vector<std::shared_ptr<const platform::ui::Sprite>> tinderCardSprites;
};
REFLECT_DERIVED(TinderSwipingMiniGameScreenView, screenflow::BaseView, btnLike, btnDislike,
                imgCurrentTinderCard, imgNextTinderCard, tinderCardSprites);

}  // namespace game_screens::minigames
