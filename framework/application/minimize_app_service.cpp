/*
 * Translates the engine's pause and quit callbacks into bus signals and starts a save of the user
 * data. Construct must come first, as it supplies the bus, the data services and the clock.
 * Listeners run before the save starts, so changes they make to the data while handling the signal
 * can still be included.
 */
#include "framework/application/minimize_app_service.hpp"

#include <exception>

namespace framework {

void MinimizeAppService::Construct(std::shared_ptr<SignalBus> signalBus,
                                   std::shared_ptr<IHandleUserDataServices> handleUserDataServices,
                                   std::shared_ptr<platform::ISystemClock> clock) {
  signalBus_ = std::move(signalBus);
  handleUserDataServices_ = std::move(handleUserDataServices);
  // The first hand-over sets the start time; a later one only replaces the services.
  if (!clock_) timeBeforeAppPause_ = clock->Now();
  clock_ = std::move(clock);
}

void MinimizeAppService::OnApplicationPause(bool pauseStatus) {
  std::exception_ptr failure;
  applicationPauseSignal_.PauseStatus = pauseStatus;
  try {
    signalBus_->Fire(applicationPauseSignal_);
  } catch (...) {
    // On resume there is no save to protect, so the exception leaves at once and the time-away
    // signal is not fired.
    if (!pauseStatus) throw;
    failure = std::current_exception();
  }
  const platform::DateTime now = clock_->Now();
  if (pauseStatus) {
    timeBeforeAppPause_ = now;
    handleUserDataServices_->SaveAll().Forget();
  } else {
    updateTimeAfterFocusSignal_.MinimizeTime = (now - timeBeforeAppPause_).TotalSeconds();
    signalBus_->Fire(updateTimeAfterFocusSignal_);
  }
  if (failure) std::rethrow_exception(failure);
}

void MinimizeAppService::OnApplicationQuit() {
  std::exception_ptr failure;
  try {
    signalBus_->Fire(applicationQuitSignal_);
  } catch (...) {
    failure = std::current_exception();
  }
  // The save is started, not awaited; a listener's exception is held back until then.
  handleUserDataServices_->SaveAll().Forget();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace framework
