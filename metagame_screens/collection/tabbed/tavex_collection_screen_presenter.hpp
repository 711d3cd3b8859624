#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/blueprints/tavex_item_blueprint.hpp"
#include "metagame/blueprints/tavex_shop_blueprint.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "metagame_screens/collection/tabbed/item_collection_item_model.hpp"
#include "metagame_screens/collection/tabbed/tavex_collection_screen_view.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace metagame_screens::tabbed {

// The older collection screen: a characters tab and an items tab whose grid lists the shop rows
// of category "Item". An item sold for soft currency is bought for its price when the balance
// covers it (OnNotEnoughMoney otherwise); other ways of getting an item are not sold here.
class TavexCollectionScreenPresenter
    : public metagame::TavexBaseScreenPresenter<TavexCollectionScreenView> {
 public:
  using ModelPtr = std::shared_ptr<ItemCollectionItemModel>;

  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"TavexCollectionScreenView"};
  static constexpr const char* CharacterTab = "Character";
  static constexpr const char* ItemTab = "Item";
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, screenflow::IScreenManager,
                         metagame::TavexShopBlueprint, metagame::TavexItemBlueprint,
                         metagame::TavexInventoryDataController>;

  TavexCollectionScreenPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                                 std::shared_ptr<framework::ILogService> logger,
                                 std::shared_ptr<screenflow::IScreenManager> screenManager,
                                 std::shared_ptr<metagame::TavexShopBlueprint> shopBlueprint,
                                 std::shared_ptr<metagame::TavexItemBlueprint> itemBlueprint,
                                 std::shared_ptr<metagame::TavexInventoryDataController> inventory);

  const std::vector<ModelPtr>& ItemLists() const { return itemLists; }

  // A shop row without an item row throws the item table's missing-id error.
  platform::Task<> BindData() override;

 protected:
  void OnViewReady() override;
  virtual void OnClickHome();
  virtual void OnClickWatchAds() {}
  virtual void OnClickCharacters();
  virtual void OnClickItem();
  virtual void OnNotEnoughMoney(const std::shared_ptr<BaseItemCollectionModel>& /*model*/) {}
  virtual void OnBuyItem(const ModelPtr& model);
  virtual void OnSelectedItem(const ModelPtr& model);
  platform::Task<> SelectTabCategory(std::string tab);
  void ConfigBtnStatus(bool isCharacterActive, bool isItemActive);

 private:
  void GetItemDataList();
  void RefreshGrid();

  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<metagame::TavexShopBlueprint> shopBlueprint_;
  std::shared_ptr<metagame::TavexItemBlueprint> itemBlueprint_;
  std::shared_ptr<metagame::TavexInventoryDataController> inventory_;
  std::vector<ModelPtr> itemLists;
};

}  // namespace metagame_screens::tabbed
