#pragma once

#include <functional>
#include <memory>

#include "platform/core/reflect.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/t_view_mono.hpp"

namespace metagame_screens {

struct ItemCollectionItemModel;

// A cell of the collection screen's item grid: the item's picture and price, its frames and one
// button per way of getting or using it. Each button runs its callback when one is set.
class ItemCollectionItemView final : public screenflow::TViewMono {
 public:
  using Callback = std::function<void()>;

  void Awake() override;

  // Drops the eight callbacks.
  void ClearCallbacks();

  platform::Ref<platform::GameObject> objChoose;
  platform::Ref<platform::GameObject> objNormal;
  platform::Ref<platform::GameObject> objUsed;
  platform::Ref<platform::GameObject> objStaredPack;
  platform::Ref<platform::GameObject> objChooseStaredPack;
  platform::Ref<platform::ui::Image> imgIcon;
  platform::Ref<platform::ui::Image> imgLockBuyCoin;
  platform::Ref<platform::ui::Text> txtPrice;
  platform::Ref<platform::ui::Button> btnBuyCoin;
  platform::Ref<platform::ui::Button> btnBuyAds;
  platform::Ref<platform::ui::Button> btnBuyIap;
  platform::Ref<platform::ui::Button> btnDailyReward;
  platform::Ref<platform::ui::Button> btnLuckySpin;
  platform::Ref<platform::ui::Button> btnSelect;
  platform::Ref<platform::ui::Button> btnUse;
  platform::Ref<platform::ui::Button> btnStartPack;

  Callback OnBuyCoin;
  Callback OnBuyAds;
  Callback OnBuyIap;
  Callback OnSelect;
  Callback OnUse;
  Callback OnBuyDailyReward;
  Callback OnBuyLuckySpin;
  Callback OnBuyStartPack;

  // The model the cell was last bound to: a binding that finishes after a newer one began
  // leaves the cell alone.
  std::shared_ptr<ItemCollectionItemModel> BoundModel;
};
REFLECT(ItemCollectionItemView, objChoose, objNormal, objUsed, objStaredPack, objChooseStaredPack,
        imgIcon, imgLockBuyCoin, txtPrice, btnBuyCoin, btnBuyAds, btnBuyIap, btnDailyReward,
        btnLuckySpin, btnSelect, btnUse, btnStartPack);

}  // namespace metagame_screens
