#pragma once

#include <memory>
#include <string>

#include "framework/assets/i_game_assets.hpp"
#include "framework/data/i_handle_user_data_services.hpp"
#include "framework/signals/signal_bus.hpp"
#include "game/shop/cosmetic_prefs.hpp"
#include "game_screens/flow/shop/shop_item_model.hpp"
#include "game_screens/flow/shop/shop_item_view.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/adapters/base_ui_item_presenter.hpp"

namespace game_screens::flow {

// One shop cell: tapping it tries the item on (after the "ShowItem" interstitial); its button
// wears an owned item, or obtains it by a rewarded ad or for coins. The item id is the name of
// the icon's sprite, which is also the name of the item objects on the pets.
class ShopItemPresenter final : public screenflow::BaseUIItemPresenter<ShopItemView, ShopItemModel>,
                                public std::enable_shared_from_this<ShopItemPresenter> {
 public:
  // The row that stands for "no item": it is worn, never bought.
  static constexpr std::string_view NoItemId = "Vector";

  using Dependencies =
      platform::di::Deps<framework::IGameAssets, framework::SignalBus,
                         metagame::TavexInventoryDataController, metagame::TavexAdServiceWrapper,
                         game::CosmeticPrefs, framework::IHandleUserDataServices>;

  ShopItemPresenter(std::shared_ptr<framework::IGameAssets> gameAssets,
                    std::shared_ptr<framework::SignalBus> signalBus,
                    std::shared_ptr<metagame::TavexInventoryDataController> inventory,
                    std::shared_ptr<metagame::TavexAdServiceWrapper> adServiceWrapper,
                    std::shared_ptr<game::CosmeticPrefs> cosmetics,
                    std::shared_ptr<framework::IHandleUserDataServices> userData);

  void BindData(const ShopItemModel& model) override;
  void Dispose() override;

  // The name of the sprite the icon shows.
  std::string GetIdItem() const;

 private:
  const std::string& ShopId() const;
  bool IsAdsItem() const;
  // The four button states; RefreshSpriteButton applies only the worn and owned ones.
  void SetSpriteButton();
  void RefreshSpriteButton();
  bool ApplyWornOrOwned();
  void ShowBuyState(const std::shared_ptr<const platform::ui::Sprite>& sprite,
                    platform::ui::Text* shown, const char* text = nullptr);

  void OnClickShowItem();
  void BuyITem();
  platform::Task<> BuyItemByCoin(std::string id);

  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<metagame::TavexInventoryDataController> inventory_;
  std::shared_ptr<metagame::TavexAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<game::CosmeticPrefs> cosmetics_;
  std::shared_ptr<framework::IHandleUserDataServices> userData_;
  ShopItemModel model_;
  int cointItem = 0;
  bool buying_ = false;
};

}  // namespace game_screens::flow
