#pragma once

#include <memory>
#include <string_view>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/controllers/tavex_game_session_data_controller.hpp"
#include "metagame/settings/game_features_setting.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/task.hpp"
#include "platform/device/reachability.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/signals/screen_show_signal.hpp"

namespace metagame {

// Checks the network every CheckInterval seconds of unscaled time and opens the connection-lost
// popup after ContinuesFailToShow offline checks in a row, from the configured launch and seconds
// after start-up on, while a screen that allows it is shown.
class TavexNoInternetService final : public framework::IInitializable {
 public:
  // The popup, by its name among the listed presenter classes.
  static constexpr std::string_view ConnectErrorPresenter = "TavexConnectErrorPresenter";

  using Dependencies =
      platform::di::Deps<framework::SignalBus, GameFeaturesSetting, screenflow::IScreenManager,
                         TavexGameSessionDataController, platform::device::IReachability>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  TavexNoInternetService(std::shared_ptr<framework::SignalBus> signalBus,
                         std::shared_ptr<GameFeaturesSetting> features,
                         std::shared_ptr<screenflow::IScreenManager> screenManager,
                         std::shared_ptr<TavexGameSessionDataController> sessions,
                         std::shared_ptr<platform::device::IReachability> reachability);
  ~TavexNoInternetService() override;

  void Initialize() override;

 private:
  void OnScreenShow(const screenflow::ScreenShowSignal& signal);
  platform::Task<> CheckLoop(platform::CancellationToken token);

  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<GameFeaturesSetting> features_;
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<TavexGameSessionDataController> sessions_;
  std::shared_ptr<platform::device::IReachability> reachability_;
  platform::CancellationTokenSource lifetime_;
  bool isScreenValid = false;
  int continuousNoInternetChecked = 0;
};

}  // namespace metagame
