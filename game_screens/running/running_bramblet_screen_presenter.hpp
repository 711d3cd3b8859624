/*
 * Connects the map manager's speed to the running screen's number and bar. BindData decides from
 * the end of the run whether slider and hint show, and opens the speed subscription that Dispose
 * ends.
 */
#pragma once

#include <memory>
#include <optional>

#include "game_screens/flow/running/running_bramblet_map_manager.hpp"
#include "game_screens/running/running_bramblet_screen_view.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "platform/core/disposable.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace game_screens::running {

// The running screen: the run's speed as "0.7 m/s" and as a bar (full from 0.25), and the touch
// hint while the run has not ended.
class RunningBrambletScreenPresenter final
    : public metagame::TavexBaseScreenPresenter<RunningBrambletScreenView> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"RunningBrambletScreenView"};
  // Scales the raw speed for the text only: 0.1 reads as "1.0 m/s".
  static constexpr float SpeedMultiplier = 10;
  // Scales the raw speed for the bar, where 1 is full: 0.1 fills it to 0.4.
  static constexpr float FillMultiplier = 4;

  using Dependencies = platform::di::Deps<framework::SignalBus, framework::ILogService,
                                          flow::RunningBrambletMapManager>;

  RunningBrambletScreenPresenter(
      std::shared_ptr<framework::SignalBus> signalBus,
      std::shared_ptr<framework::ILogService> logger,
      std::shared_ptr<flow::RunningBrambletMapManager> runningBrambletMapManager)
      : TavexBaseScreenPresenter(std::move(signalBus), std::move(logger)),
        runningBrambletMapManager_(std::move(runningBrambletMapManager)) {}

  platform::Task<> BindData() override;
  void Dispose() override;

 protected:
  void OnViewReady() override;

 private:
  void ShowSpeed(float speed);

  std::shared_ptr<flow::RunningBrambletMapManager> runningBrambletMapManager_;
  // Empty means not subscribed; BindData tests this before subscribing.
  std::optional<platform::Disposable> sldRunningDisposable;
};

}  // namespace game_screens::running
