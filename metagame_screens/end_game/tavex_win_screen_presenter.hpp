#pragma once

#include <memory>
#include <string>

#include "framework/assets/i_game_assets.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "metagame/ui/tavex_sound_services.hpp"
#include "metagame_screens/end_game/tavex_win_screen_view.hpp"
#include "metagame_screens/rewarded_once.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/tween/tween_handle.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace metagame_screens {

struct TavexWinScreenModel {
  std::string ItemId;             // the item whose unlock progress is shown
  float ItemUnlockLastValue = 0;  // progress before this level, 0 to 1
  float ItemUnlockNewValue = 0;   // progress after it
  int StarRate = 0;               // stars earned
};

// The end of a won level: the item-unlock progress runs from the last to the new value (the item
// is Owned once it is full), the win sound plays, the glow swings and the stars light. Home,
// Replay and Next lead to the simple home; the ads button asks for a rewarded ad (AdPlacement)
// whose reward a game grants in OnClickAds.
class TavexWinScreenPresenter
    : public metagame::TavexBaseScreenPresenter<TavexWinScreenView, TavexWinScreenModel> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"TavexWinScreenView"};
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, screenflow::IScreenManager,
                         framework::IGameAssets, metagame::TavexInventoryDataController,
                         metagame::TavexSoundServices, metagame::TavexAdServiceWrapper>;

  TavexWinScreenPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                          std::shared_ptr<framework::ILogService> logger,
                          std::shared_ptr<screenflow::IScreenManager> screenManager,
                          std::shared_ptr<framework::IGameAssets> gameAssets,
                          std::shared_ptr<metagame::TavexInventoryDataController> inventory,
                          std::shared_ptr<metagame::TavexSoundServices> sounds,
                          std::shared_ptr<metagame::TavexAdServiceWrapper> adService);

  platform::Task<> BindData(std::shared_ptr<TavexWinScreenModel> model) override;
  void Dispose() override;

 protected:
  void OnViewReady() override;
  virtual std::string AdPlacement() const { return "x2_reward"; }
  virtual void OnClickHome();
  virtual void OnClickReplay() { OnClickHome(); }
  virtual void OnClickNext() { OnClickHome(); }
  virtual void OnClickAds();
  // The rewarded ad was watched to its end: the template grants nothing.
  virtual void OnAdsRewarded() {}
  virtual void OnItemUnlock();

 private:
  platform::Task<> PlayItemUnlockProgress(std::shared_ptr<TavexWinScreenModel> model);

  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<metagame::TavexInventoryDataController> inventory_;
  std::shared_ptr<metagame::TavexSoundServices> sounds_;
  std::shared_ptr<metagame::TavexAdServiceWrapper> adService_;
  std::string itemId_;
  platform::tween::Tween tweenSpin;
  // The x2 reward of one opening comes once, whatever is tapped.
  RewardedOnce rewarded_;
};

}  // namespace metagame_screens
