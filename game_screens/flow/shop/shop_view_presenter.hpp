/*
 * Declares the presenter that stands between the shop's view and the preferences, ads, inventory
 * and scene objects. Its main state is one index, from which the private helpers work out the id,
 * name, label and arrows. OnViewReady connects the buttons to these private methods, and BindData
 * only refreshes the arrows.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/assets/i_game_assets.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "game/blueprints/data_skin_blue_print.hpp"
#include "game/shop/cosmetic_prefs.hpp"
#include "game_screens/flow/shop/shop_view.hpp"
#include "game_screens/flow/states/next_game_state_handler.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "platform/core/color.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/material.hpp"
#include "platform/storage/asset_catalogue.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace game_screens::flow {

// A forward declaration is enough, as only pointers to it appear here.
class ObjectInShop;

// The shop: colour skins browsed one at a time ("Material 0" to "Material 5") and tried on the
// shop pet, obtained by a rewarded ad and chosen with the select button; and the item grid,
// filled on the first visit of its tab. Closing it puts the chosen colour on the home pet and
// returns home. The presenter is cached for the scene: the colour on show is kept between
// openings.
class ShopViewPresenter final : public metagame::TavexBaseScreenPresenter<ShopView> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"ShopView"};
  // The last index, not the number of colours: 0 to 5 makes six. Raising it needs a matching
  // material and a row in the skin table for the new id.
  static constexpr int MaxSkinID = 5;
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, NextGameStateHandler,
                         metagame::TavexInventoryDataController, framework::IGameAssets,
                         screenflow::IScreenManager, game::DataSkinBluePrint,
                         metagame::TavexAdServiceWrapper, game::CosmeticPrefs,
                         platform::storage::AssetCatalogue>;

  ShopViewPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                    std::shared_ptr<framework::ILogService> logger,
                    std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
                    std::shared_ptr<metagame::TavexInventoryDataController> inventory,
                    std::shared_ptr<framework::IGameAssets> gameAssets,
                    std::shared_ptr<screenflow::IScreenManager> screenManager,
                    std::shared_ptr<game::DataSkinBluePrint> skins,
                    std::shared_ptr<metagame::TavexAdServiceWrapper> adServiceWrapper,
                    std::shared_ptr<game::CosmeticPrefs> cosmetics,
                    std::shared_ptr<platform::storage::AssetCatalogue> catalogue);

  platform::Task<> BindData() override;

  int CurrentSkinID() const { return currentSkinID; }

 protected:
  void OnViewReady() override;

 private:
  static std::string SkinId(int index);
  ObjectInShop* Objects() const;

  void OpenSkinShop();
  void OpenItemShop();
  // A button listener can't await, so the task is started and let go; the coroutine holds its own
  // reference to the presenter.
  void InitShop() { InitOrRefreshShop().Forget(); }
  platform::Task<> InitOrRefreshShop();

  void ButtonLeft() { Browse(-1); }
  void ButtonRight() { Browse(+1); }
  // The step is -1 or +1, and the sign decides which end of the range is tested.
  void Browse(int step);
  void ShowNameSkin(const std::string& id);
  // Reads the preferences on every call, so it has to be called after they change.
  void SetSpriteButton(const std::string& id);
  void ChangeSkin(const std::string& id);
  void SpawnVFX();
  void BehaviourButton();
  void SelectSkin();
  // Paints the shop pet only; the home pet is dressed in CloseShop.
  void ShowOnShopPet(const std::shared_ptr<const platform::Material>& material);
  void CloseShop();

  std::shared_ptr<NextGameStateHandler> nextGameStateHandler_;
  std::shared_ptr<metagame::TavexInventoryDataController> inventory_;
  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<game::DataSkinBluePrint> skins_;
  std::shared_ptr<metagame::TavexAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<game::CosmeticPrefs> cosmetics_;
  std::shared_ptr<platform::storage::AssetCatalogue> catalogue_;

  // The colour on show, which need not be owned or worn.
  int currentSkinID = 0;
  // The material delivered last by a load. It is null until the first one arrives and can lag
  // behind currentSkinID.
  std::shared_ptr<const platform::Material> currentMaterial;
  platform::Color colorOnButton{1, 1, 1, 1};
  // Tint of an arrow that is off; the components are fractions of 255, so 118 becomes about 0.46.
  platform::Color colorOffButton{118 / 255.0f, 106 / 255.0f, 106 / 255.0f, 1};
  // True while the icons for the first fill are being awaited, which turns away a second press in
  // that time.
  bool fillingItemShop_ = false;
};

}  // namespace game_screens::flow
