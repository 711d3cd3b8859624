#pragma once

#include <memory>

#include "framework/application/application_pause_signal.hpp"
#include "framework/application/application_quit_signal.hpp"
#include "framework/application/update_time_after_focus_signal.hpp"
#include "framework/data/i_handle_user_data_services.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/core/date_time.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"

namespace framework {

// Turns the application's pause, resume and quit into signals on the project scope's bus, and
// writes every player record when the application leaves the foreground or quits. Each signal
// is one instance reused for every firing: subscribers must not keep it. Time away is measured
// on the device's wall clock, so a clock or time-zone change while away is counted in it. A
// subscriber that throws does not stop the save (the exception still reaches the engine).
class MinimizeAppService final : public platform::Component {
 public:
  using InjectDependencies =
      platform::di::Deps<SignalBus, IHandleUserDataServices, platform::ISystemClock>;

  void Construct(std::shared_ptr<SignalBus> signalBus,
                 std::shared_ptr<IHandleUserDataServices> handleUserDataServices,
                 std::shared_ptr<platform::ISystemClock> clock);

  void OnApplicationPause(bool pauseStatus) override;
  void OnApplicationQuit() override;

 private:
  std::shared_ptr<SignalBus> signalBus_;
  std::shared_ptr<IHandleUserDataServices> handleUserDataServices_;
  std::shared_ptr<platform::ISystemClock> clock_;
  ApplicationPauseSignal applicationPauseSignal_;
  ApplicationQuitSignal applicationQuitSignal_;
  UpdateTimeAfterFocusSignal updateTimeAfterFocusSignal_;
  platform::DateTime timeBeforeAppPause_;
};

}  // namespace framework
