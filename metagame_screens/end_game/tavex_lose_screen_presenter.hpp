/*
 * Declares the lose screen's presenter, which opens without a model: OnViewReady connects the
 * buttons, BindData starts each opening and Dispose releases the skip button. Home has a working
 * default, while Replay and Skip do nothing until a subclass overrides them.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "metagame/ui/tavex_sound_services.hpp"
#include "metagame_screens/end_game/tavex_lose_screen_view.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace metagame_screens {

// The end of a lost level: the lose sound, Home to the simple home, Replay and Skip hooks; Skip
// shows whether a rewarded ad of AdPlacement is ready.
class TavexLoseScreenPresenter : public metagame::TavexBaseScreenPresenter<TavexLoseScreenView> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"TavexLoseScreenView"};
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService,
                         metagame::TavexAdServiceWrapper, metagame::TavexSoundServices,
                         screenflow::IScreenManager, metagame::TavexInventoryDataController>;

  // The parameters stand in the same order as the types in Dependencies; change both together.
  TavexLoseScreenPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                           std::shared_ptr<framework::ILogService> logger,
                           std::shared_ptr<metagame::TavexAdServiceWrapper> adService,
                           std::shared_ptr<metagame::TavexSoundServices> sounds,
                           std::shared_ptr<screenflow::IScreenManager> screenManager,
                           std::shared_ptr<metagame::TavexInventoryDataController> inventory);

  platform::Task<> BindData() override;
  void Dispose() override;

 protected:
  void OnViewReady() override;
  // Read on each binding, so a changed value takes effect at the next opening. The class itself
  // uses it only to show readiness on the skip button; a subclass that wants the ad played must
  // request it in OnClickSkip.
  virtual std::string AdPlacement() const { return "replay"; }
  virtual void OnClickHome();
  // OnViewReady registers these virtual methods as click handlers, so an override needs no
  // listener of its own.
  virtual void OnClickReplay() {}
  virtual void OnClickSkip() {}

 private:
  std::shared_ptr<metagame::TavexAdServiceWrapper> adService_;
  std::shared_ptr<metagame::TavexSoundServices> sounds_;
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<metagame::TavexInventoryDataController> inventory_;
};

}  // namespace metagame_screens
