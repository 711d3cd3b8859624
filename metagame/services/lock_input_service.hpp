#pragma once

#include <memory>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/views/ui_input_lock.hpp"
#include "services/ads/ad_signals.hpp"

namespace metagame {

// Keeps the UI from taking input while an interstitial or rewarded ad is called and shown: it
// locks on the call and unlocks on the first closed or failed signal. Its lock is one holder
// among the view transitions' locks, so ending an ad never unlocks input a transition still
// holds, and a transition ending never unlocks input under an ad. Main thread only.
class LockInputService final : public framework::IInitializable {
 public:
  using Dependencies = platform::di::Deps<framework::SignalBus>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  explicit LockInputService(std::shared_ptr<framework::SignalBus> signalBus);
  ~LockInputService() override;

  void Initialize() override;
  // false locks input on the current event system, true gives the lock back; without an event
  // system nothing happens.
  void SetLockInput(bool enabled);

 private:
  template <class TSignal>
  void Lock(const TSignal&) {
    SetLockInput(false);
  }
  template <class TSignal>
  void Unlock(const TSignal&) {
    SetLockInput(true);
  }
  void Link(bool on);

  std::shared_ptr<framework::SignalBus> signalBus_;
  screenflow::UIInputLock lock_;
  bool subscribed_ = false;
};

}  // namespace metagame
