#pragma once

#include <functional>
#include <utility>

#include "platform/core/disposable.hpp"

namespace platform {

// Names one subscription made through an API that also pairs Subscribe and Unsubscribe by the
// callback's identity (the signal bus, UI listener lists). Dropping the token releases nothing,
// so callers that pair by hand may ignore it. Release() ends that subscription: nothing when it
// has ended already (unsubscribed, its source disposed or destroyed), and never a later
// subscription of the same callback. A CompositeDisposable collects tokens, so a class releases
// all it subscribed with one Dispose. Move-only.
class SubscriptionToken {
 public:
  SubscriptionToken() = default;
  explicit SubscriptionToken(std::function<void()> release) : release_(std::move(release)) {}
  SubscriptionToken(SubscriptionToken&& o) noexcept
      : release_(std::exchange(o.release_, nullptr)) {}
  SubscriptionToken& operator=(SubscriptionToken&& o) noexcept {
    release_ = std::exchange(o.release_, nullptr);
    return *this;
  }
  SubscriptionToken(const SubscriptionToken&) = delete;
  SubscriptionToken& operator=(const SubscriptionToken&) = delete;

  void Release() {
    if (auto release = std::exchange(release_, nullptr)) release();
  }
  // An owning handle: it releases the subscription when disposed or destroyed.
  Disposable ToDisposable() && { return Disposable(std::exchange(release_, nullptr)); }

 private:
  std::function<void()> release_;
};

}  // namespace platform
