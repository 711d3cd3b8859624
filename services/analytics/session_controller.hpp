#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/cancellation.hpp"
#include "platform/core/random.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "services/analytics/device_info.hpp"
#include "services/analytics/i_analytic_services.hpp"

namespace services {

// Reports the play session: SessionStarted at its first frame, Heartbeat every 30 s of unscaled
// time, FocusOut and FocusIn, and a new session after the player was away for more than ten
// minutes (or the clock went back).
class SessionController final : public platform::Component {
 public:
  static constexpr float HeartbeatInterval = 30;    // seconds of unscaled time
  static constexpr double SessionTimeout = 600000;  // milliseconds

  using InjectDependencies =
      platform::di::Deps<IAnalyticServices, DeviceInfo, platform::ISystemClock, platform::IRandom>;
  void Construct(std::shared_ptr<IAnalyticServices> analyticServices,
                 std::shared_ptr<DeviceInfo> deviceInfo,
                 std::shared_ptr<platform::ISystemClock> clock,
                 std::shared_ptr<platform::IRandom> random);

  const std::string& SessionId() const { return sessionId_; }
  void SetSessionId(std::string sessionId) { sessionId_ = std::move(sessionId); }

  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

 private:
  void StartSession();
  platform::Task<> HeartbeatLoop(platform::CancellationToken token);

  std::shared_ptr<IAnalyticServices> analyticServices_;
  std::shared_ptr<DeviceInfo> deviceInfo_;
  std::shared_ptr<platform::ISystemClock> clock_;
  std::shared_ptr<platform::IRandom> random_;
  std::string sessionId_;
  std::optional<double> focusOutTime_;  // none while no focus loss is pending
  std::unique_ptr<platform::CancellationTokenSource> heartbeat_;
};

}  // namespace services
