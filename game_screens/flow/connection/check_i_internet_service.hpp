#pragma once

#include <memory>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/internet/i_internet_service.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace game_screens::flow {

// While the main scene runs, puts the connection-lost popup on screen every 1.5 s that the
// device is offline, unless ads were removed or the popup is the active screen already. Closing
// the popup is the popup's own affair. The checks end with the scene's scope.
class CheckIInternetService final : public framework::IInitializable {
 public:
  using Dependencies = platform::di::Deps<metagame::IInternetService, screenflow::IScreenManager,
                                          metagame::TavexAdServiceWrapper, framework::SignalBus>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  static constexpr double DELAY_CHECK_INTERVAL = 0;
  static constexpr double CHECK_THRESHOLD = 1.5;

  CheckIInternetService(std::shared_ptr<metagame::IInternetService> internetService,
                        std::shared_ptr<screenflow::IScreenManager> screenManager,
                        std::shared_ptr<metagame::TavexAdServiceWrapper> adServiceWrapper,
                        std::shared_ptr<framework::SignalBus> signalBus);
  ~CheckIInternetService() override;

  void Initialize() override { StartDelayCheck().Forget(); }

 private:
  platform::Task<> StartDelayCheck();
  platform::Task<> CheckInternet(platform::CancellationToken token);
  bool IsShowingConnectError();

  std::shared_ptr<metagame::IInternetService> internetService_;
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<metagame::TavexAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  platform::CancellationTokenSource lifetime_;
};

}  // namespace game_screens::flow
