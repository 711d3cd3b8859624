#pragma once

#include <memory>

#include "framework/signals/signal_bus.hpp"
#include "game_screens/flow/shop/item_collection_grovan.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/core/sprite.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/base_view.hpp"

namespace game_screens::flow {

// The shop screen ("ShopView"): the colour tab (one colour at a time between two arrows, with
// its select button) and the item tab (the item grid). Every frame a touch lies over the pet's
// area it asks the shop pet to turn.
class ShopView final : public screenflow::BaseView {
 public:
  void OnEnable() override;
  void Update() override;

  // Shows one of the two tab pages, its tab button chosen and the other one off.
  void ShowTab(bool colours);

  platform::Ref<platform::ui::Button> buttonChoiceSkin;
  platform::Ref<platform::ui::Button> buttonChoiceItem;
  platform::Ref<platform::ui::Button> buttonClose;
  platform::Ref<platform::ui::Button> buttonLeft;
  platform::Ref<platform::ui::Button> buttonRight;
  platform::Ref<platform::ui::Button> buttonSelectSkin;
  platform::Ref<platform::GameObject> popupSkinShop;
  platform::Ref<platform::GameObject> popupItemShop;
  platform::Ref<platform::ui::Text> nameSkin;
  platform::Ref<platform::ui::Image> imageButtonLeft;
  platform::Ref<platform::ui::Image> imageButtonRight;
  platform::Ref<ItemCollectionGrovan> itemCollectionGrovan;
  platform::Ref<platform::ui::Text> textButton;
  std::shared_ptr<const platform::ui::Sprite> spriteChoice;
  std::shared_ptr<const platform::ui::Sprite> spriteOff;
  std::shared_ptr<const platform::ui::Sprite> spriteGetNow;
  std::shared_ptr<const platform::ui::Sprite> spriteSelect;
  std::shared_ptr<const platform::ui::Sprite> spriteSelected;
  platform::Ref<platform::RectTransform> rotateBramArea;

 private:
  std::shared_ptr<framework::SignalBus> signalBus;
};
REFLECT_DERIVED(ShopView, screenflow::BaseView, buttonChoiceSkin, buttonChoiceItem, buttonClose,
                buttonLeft, buttonRight, buttonSelectSkin, popupSkinShop, popupItemShop, nameSkin,
                imageButtonLeft, imageButtonRight, itemCollectionGrovan, textButton, spriteChoice,
                spriteOff, spriteGetNow, spriteSelect, spriteSelected, rotateBramArea);

}  // namespace game_screens::flow
