/*
 * Declares a bar presenter that a game adapts by deriving from it: the button clicks and the ad
 * placement go through protected virtual methods, while binding and disposal are the public steps.
 * Services arrive through the constructor and are kept as shared pointers. An override of
 * OnViewReady, BindData or Dispose should call this class's version, or the button listeners, the
 * level text or the skip button's release are lost.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "metagame/ui/tavex_sound_services.hpp"
#include "metagame_screens/home/tavex_gameplay_screen.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace metagame_screens {

// The template's in-level bar: the level number, Home (back to the tap-to-play home), and Replay
// and Skip hooks; Skip takes clicks once a rewarded ad of AdPlacement is ready.
class TavexGameplayScreenPresenter
    : public metagame::TavexBaseScreenPresenter<TavexGameplayScreen> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"TavexGameplayScreen"};
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, screenflow::IScreenManager,
                         metagame::TavexAdServiceWrapper, metagame::TavexSoundServices,
                         metagame::TavexInventoryDataController,
                         metagame::TavexLevelDataController>;

  // The seven parameters have the same types in the same order as Dependencies; keep the two lists
  // in step.
  TavexGameplayScreenPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                               std::shared_ptr<framework::ILogService> logger,
                               std::shared_ptr<screenflow::IScreenManager> screenManager,
                               std::shared_ptr<metagame::TavexAdServiceWrapper> adService,
                               std::shared_ptr<metagame::TavexSoundServices> sounds,
                               std::shared_ptr<metagame::TavexInventoryDataController> inventory,
                               std::shared_ptr<metagame::TavexLevelDataController> levels);

  // The level number is read once per call, so the text does not follow a later change of level
  // until the data is bound again.
  platform::Task<> BindData() override;
  void Dispose() override;

 protected:
  void OnViewReady() override;
  // BindData passes this to the skip button, so an override changes which rewarded ad the button
  // waits for.
  virtual std::string AdPlacement() const { return "skip_level"; }
  // Has a default, unlike the two hooks below: an override that does not call it drops the way
  // back to the home.
  virtual void OnOpenHome();
  // The listener is connected even though the body is empty, so overriding this method is enough
  // to make Replay work.
  virtual void OnClickReplay() {}
  virtual void OnClickSkip() {}

 private:
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<metagame::TavexAdServiceWrapper> adService_;
  std::shared_ptr<metagame::TavexSoundServices> sounds_;
  std::shared_ptr<metagame::TavexInventoryDataController> inventory_;
  std::shared_ptr<metagame::TavexLevelDataController> levels_;
};

}  // namespace metagame_screens
