#pragma once

#include <memory>
#include <string>

#include "framework/assets/i_game_assets.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/blueprints/tavex_item_blueprint.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/presenters/tavex_base_popup_presenter.hpp"
#include "metagame_screens/unlock/tavex_item_unlock_popup_view.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/views/popup_info_attribute.hpp"

namespace metagame_screens {

struct TavexItemUnlockPopupModel {
  std::string ItemId;  // an id of the item table
};

// Offers one item of the item table for a rewarded ad; a completed ad makes it Owned and closes.
class TavexItemUnlockPopupPresenter
    : public metagame::TavexBasePopupPresenter<TavexItemUnlockPopupView,
                                               TavexItemUnlockPopupModel> {
 public:
  static constexpr screenflow::PopupInfoAttribute kScreenInfo{"TavexItemUnlockPopupView",
                                                              /*isEnableBlur=*/true,
                                                              /*isCloseWhenTapOutside=*/true,
                                                              /*isOverlay=*/false};
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, screenflow::IScreenManager,
                         framework::IGameAssets, metagame::TavexAdServiceWrapper,
                         metagame::TavexItemBlueprint, metagame::TavexInventoryDataController>;

  TavexItemUnlockPopupPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                                std::shared_ptr<framework::ILogService> logger,
                                std::shared_ptr<screenflow::IScreenManager> screenManager,
                                std::shared_ptr<framework::IGameAssets> gameAssets,
                                std::shared_ptr<metagame::TavexAdServiceWrapper> adService,
                                std::shared_ptr<metagame::TavexItemBlueprint> itemBlueprint,
                                std::shared_ptr<metagame::TavexInventoryDataController> inventory);

  // std::out_of_range for an item the table does not know.
  platform::Task<> BindData(std::shared_ptr<TavexItemUnlockPopupModel> model) override;
  void Dispose() override;

 protected:
  void OnViewReady() override;
  virtual std::string AdPlacement() const { return "unlock"; }
  virtual void OnClickHome();
  virtual void OnClickGet();
  virtual void OnClickSkip() { CloseView(); }
  void InitButtonListener();

 private:
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<metagame::TavexAdServiceWrapper> adService_;
  std::shared_ptr<metagame::TavexItemBlueprint> itemBlueprint_;
  std::shared_ptr<metagame::TavexInventoryDataController> inventory_;
  std::string itemId_;
  // An ad asked for and not yet ended: a second tap asks for no second ad (and no second grant).
  bool adPending_ = false;
};

}  // namespace metagame_screens
