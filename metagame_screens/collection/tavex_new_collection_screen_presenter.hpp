#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/assets/i_game_assets.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/blueprints/tavex_category_item_blueprint.hpp"
#include "metagame/blueprints/tavex_item_blueprint.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "metagame/services/tavex_iap_services.hpp"
#include "metagame_screens/collection/item_collection_item_model.hpp"
#include "metagame_screens/collection/tavex_new_collection_screen.hpp"
#include "metagame_screens/collection/top_button_item_model.hpp"
#include "platform/core/disposable.hpp"
#include "platform/core/random.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/views/screen_info_attribute.hpp"
#include "screenflow/views/ui_input_lock.hpp"

namespace metagame_screens {

// The collection (shop) screen: one button per category above a grid of that category's items.
// Items are bought for soft currency, by rewarded ads (placement "Collection"), by purchase
// through the purchase wrapper, or through the starter-pack screen; an owned item is used
// (equipped). Rewarded ads also give 500 coins, or draw a random obtainable item of the category
// while the UI takes no input. Inventory changes are stored with the next save of the records.
class TavexNewCollectionScreenPresenter
    : public metagame::TavexBaseScreenPresenter<TavexNewCollectionScreen> {
 public:
  using ModelPtr = std::shared_ptr<ItemCollectionItemModel>;
  using CategoryPtr = std::shared_ptr<TopButtonItemModel>;

  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"TavexNewCollectionScreen"};
  static constexpr const char* placement = "Collection";
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, metagame::TavexIapServices,
                         metagame::TavexAdServiceWrapper, framework::IGameAssets,
                         screenflow::IScreenManager, metagame::TavexCategoryItemBlueprint,
                         metagame::TavexItemBlueprint, metagame::TavexInventoryDataController,
                         metagame::TavexLevelDataController, platform::IRandom>;

  TavexNewCollectionScreenPresenter(
      std::shared_ptr<framework::SignalBus> signalBus,
      std::shared_ptr<framework::ILogService> logger,
      std::shared_ptr<metagame::TavexIapServices> iapServices,
      std::shared_ptr<metagame::TavexAdServiceWrapper> adService,
      std::shared_ptr<framework::IGameAssets> gameAssets,
      std::shared_ptr<screenflow::IScreenManager> screenManager,
      std::shared_ptr<metagame::TavexCategoryItemBlueprint> categoryBlueprint,
      std::shared_ptr<metagame::TavexItemBlueprint> itemBlueprint,
      std::shared_ptr<metagame::TavexInventoryDataController> inventory,
      std::shared_ptr<metagame::TavexLevelDataController> levelData,
      std::shared_ptr<platform::IRandom> random);

  int CoinAddAmount() const { return 500; }

  // Every listed item of every category, in item-table order; the category buttons.
  const std::vector<ModelPtr>& ItemModels() const { return itemCollectionItemModels; }
  const std::vector<CategoryPtr>& CategoryModels() const { return topButtonItemModels; }
  int CurrentSelectedCategoryIndex() const { return currentSelectedCategoryIndex; }

  // A listed item without a shop row is a std::out_of_range.
  platform::Task<> BindData() override;
  void Dispose() override;

 protected:
  void OnViewReady() override;

  virtual void OnClickAddMoreCoinButton();
  virtual void OnClickUnlockRandomButton();
  virtual void OnRandomItemComplete(const ModelPtr& /*model*/) {}
  virtual void OnClickHomeButton();
  virtual void RebindModelData() {}
  virtual void OnButtonCategorySelected(const CategoryPtr& categoryModel);
  virtual void OnUsedItem(const std::shared_ptr<metagame::TavexItemData>& /*itemData*/) {}
  virtual void OnSelectedItem(const std::shared_ptr<metagame::TavexItemData>& /*itemData*/) {}
  virtual void OnBuyStartedPackComplete(const std::string& /*packId*/) {}
  virtual void BuyWithDailyReward(const ModelPtr& /*model*/) {}
  virtual void BuyWithLuckySpin(const ModelPtr& /*model*/) {}
  virtual void BuyWithSoftCurrency(const ModelPtr& model, const std::function<void()>& onFail);

  // The cells' requests.
  void OnBuyItem(const ModelPtr& model);
  void OnSelectItem(const ModelPtr& model);
  void OnUseItem(const ModelPtr& model);
  // One step of the item's unlock: owned, chosen and used once no ads remain.
  void BuyItemCompleted(const ModelPtr& model);

  // A not owned, not locked item of the current category: the random draw's candidates.
  virtual bool IsRandomCandidate(const ModelPtr& model) const;

 private:
  // The models of the category at that row position, in list order.
  std::vector<ModelPtr> ModelsOf(int categoryIndex) const;
  std::vector<ModelPtr> RandomPool() const;
  void RefreshGrid();
  platform::Task<> SelectCategory(CategoryPtr categoryModel);
  platform::Task<> AddMoreCoins();
  platform::Task<> GoHome();
  void StartRandomDraw();
  void EndRandomDraw();
  // Shows a rewarded ad of this screen unless one is pending: onComplete runs on completion.
  void ShowRewardedAd(std::function<void()> onComplete);
  // A callback that runs `action` with the model while the presenter lives.
  ItemCollectionItemModel::Callback Relay(
      void (TavexNewCollectionScreenPresenter::*action)(const ModelPtr&));

  std::shared_ptr<metagame::TavexIapServices> iapServices_;
  std::shared_ptr<metagame::TavexAdServiceWrapper> adService_;
  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<metagame::TavexCategoryItemBlueprint> categoryBlueprint_;
  std::shared_ptr<metagame::TavexItemBlueprint> itemBlueprint_;
  std::shared_ptr<metagame::TavexInventoryDataController> inventory_;
  std::shared_ptr<metagame::TavexLevelDataController> levelData_;
  std::shared_ptr<platform::IRandom> random_;

  std::vector<ModelPtr> itemCollectionItemModels;
  std::vector<CategoryPtr> topButtonItemModels;
  int currentSelectedCategoryIndex = 0;
  platform::Disposable randomTimerDispose;
  // Held while the random draw runs; released when it ends or the screen is disposed.
  screenflow::UIInputLock drawInputLock_;
  // A rewarded ad of this screen asked for and not yet ended: a second tap asks for nothing.
  bool adPending_ = false;
};

}  // namespace metagame_screens
