/*
 * Turns engine callbacks into session events: the first frame opens a session, a focus change
 * reports a break or opens another session, and a background loop reports heartbeats. Start and a
 * long absence share StartSession, which replaces the session id and the heartbeat token together.
 * Construct must run first, because starting a session uses the pointers it stores.
 */
#include "services/analytics/session_controller.hpp"

#include "framework/utilities/time_utils.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/core/guid.hpp"
#include "services/analytics/common_events.hpp"

namespace services {

void SessionController::Construct(std::shared_ptr<IAnalyticServices> analyticServices,
                                  std::shared_ptr<DeviceInfo> deviceInfo,
                                  std::shared_ptr<platform::ISystemClock> clock,
                                  std::shared_ptr<platform::IRandom> random) {
  analyticServices_ = std::move(analyticServices);
  deviceInfo_ = std::move(deviceInfo);
  clock_ = std::move(clock);
  random_ = std::move(random);
}

void SessionController::Start() { StartSession(); }

void SessionController::StartSession() {
  // The id is replaced before SessionStarted is tracked, so code that reads SessionId() during
  // that call sees the new session.
  sessionId_ = platform::Guid::NewGuid(*random_).ToString('N');
  SessionStarted started;
  started.InstallId = deviceInfo_->InstallId();
  started.FirstLaunch = deviceInfo_->IsFirstLaunch();
  analyticServices_->Track(std::move(started));
  // Ends the previous loop at its pending delay; without this each new session would add another
  // stream of heartbeats.
  if (heartbeat_) heartbeat_->Cancel();
  heartbeat_ = std::make_unique<platform::CancellationTokenSource>(
      platform::CancellationTokenSource::CreateLinkedTokenSource(
          {GetCancellationTokenOnDestroy()}));
  HeartbeatLoop(heartbeat_->Token()).Forget();
}

platform::Task<> SessionController::HeartbeatLoop(platform::CancellationToken token) {
  while (true) {
    // The wait comes before the event, so the first Heartbeat follows a session start by 30 s.
    auto interval =
        platform::Delay(HeartbeatInterval, platform::DelayType::UnscaledDeltaTime, token);
    co_await interval;
    analyticServices_->Track(Heartbeat{});
  }
}

void SessionController::OnApplicationFocus(bool focused) {
  const double now = framework::TimeUtils::LocalMilliSeconds(*clock_);
  if (!focused) {
    focusOutTime_ = now;
    analyticServices_->Track(FocusOut{});
    return;
  }
  if (!focusOutTime_) return;
  const double away = now - *focusOutTime_;
  focusOutTime_.reset();
  // Exactly 600000 ms away keeps the session; 600001 ms or a negative span opens a new one.
  if (away > SessionTimeout || away < 0) {
    StartSession();
  } else {
    analyticServices_->Track(FocusIn{});
  }
}

void SessionController::OnDestroy() {
  if (heartbeat_) heartbeat_->Cancel();
}

}  // namespace services
