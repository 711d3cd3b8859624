/*
 * Ties input locking to the ad signals: Link subscribes or unsubscribes the whole set, and the
 * handlers end in SetLockInput. The destructor undoes Initialize.
 */
#include "metagame/services/lock_input_service.hpp"

#include <utility>

#include "platform/ui/events/event_system.hpp"

namespace metagame {

LockInputService::LockInputService(std::shared_ptr<framework::SignalBus> signalBus)
    : signalBus_(std::move(signalBus)) {}

LockInputService::~LockInputService() { Link(false); }

void LockInputService::Initialize() { Link(true); }

void LockInputService::SetLockInput(bool enabled) {
  if (enabled) {
    lock_.Release();
    return;
  }
  if (lock_.IsHeld()) return;  // a switch: repeated calls hold one lock
  if (platform::ui::EventSystem* eventSystem = platform::ui::EventSystem::Current()) {
    lock_.Acquire(*eventSystem);
  }
}

void LockInputService::Link(bool on) {
  // Makes repeated calls harmless, including the destructor's when Initialize never ran.
  if (on == subscribed_) return;
  subscribed_ = on;
  using S = LockInputService;
  // TSignal is deduced from the handler's parameter, so each line below names its signal once and
  // the same list serves both directions, which keeps subscribing and unsubscribing in step.
  const auto link = [this, on]<class TSignal>(void (S::*handler)(const TSignal&)) {
    if (on) {
      signalBus_->Subscribe<TSignal>(this, handler);
    } else {
      signalBus_->TryUnsubscribe<TSignal>(this, handler);
    }
  };
  link(&S::Lock<services::InterstitialAdCalledSignal>);
  link(&S::Unlock<services::InterstitialAdDisplayedFailedSignal>);
  link(&S::Unlock<services::InterstitialAdClosedSignal>);
  link(&S::Lock<services::RewardedAdCalledSignal>);
  link(&S::Unlock<services::RewardedAdShowFailedSignal>);
  link(&S::Unlock<services::RewardedAdClosedSignal>);
}

}  // namespace metagame
