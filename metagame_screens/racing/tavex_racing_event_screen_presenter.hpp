#pragma once

#include <memory>
#include <vector>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/presenters/tavex_base_popup_presenter.hpp"
#include "metagame_screens/racing/tavex_event_racing_data_controller.hpp"
#include "metagame_screens/racing/tavex_racing_event_screen_view.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/tween/tween.hpp"
#include "screenflow/helpers/auto_cooldown_timer.hpp"
#include "screenflow/views/popup_info_attribute.hpp"

namespace metagame_screens {

// The racing popup: every racer's row, the changes since the last showing animated over 1 s, and
// the count-down to the end. A game derives its own (what the won race gives is its own), so the
// constructor is protected.
class TavexRacingEventScreenPresenter
    : public metagame::TavexBasePopupPresenter<TavexRacingEventScreenView> {
 public:
  static constexpr screenflow::PopupInfoAttribute kScreenInfo{"TavexRacingEventScreenView",
                                                              /*isEnableBlur=*/true,
                                                              /*isCloseWhenTapOutside=*/true,
                                                              /*isOverlay=*/false};
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService,
                         TavexEventRacingDataController, screenflow::AutoCooldownTimer>;

  platform::Task<> BindData() override;
  void Dispose() override;

 protected:
  TavexRacingEventScreenPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                                  std::shared_ptr<framework::ILogService> logger,
                                  std::shared_ptr<TavexEventRacingDataController> racing,
                                  std::shared_ptr<screenflow::AutoCooldownTimer> timer);

  void OnViewReady() override;
  virtual void OnClickClose() { CloseView(); }
  // Also the chest's action; a derived popup gives it its effect.
  virtual void CheckRacingEventComplete() { racing_->RacingEventComplete(); }

  const std::shared_ptr<TavexEventRacingDataController>& Racing() const { return racing_; }

 private:
  void StartCountDown();
  TavexRacingRowView* Row(int index) const;

  std::shared_ptr<TavexEventRacingDataController> racing_;
  std::shared_ptr<screenflow::AutoCooldownTimer> timer_;
  std::vector<platform::tween::Tween> tweens_;
};

}  // namespace metagame_screens
