#pragma once

#include "platform/core/task.hpp"

namespace services {

// Whether the player's consent has been gathered, as far as ads need it: the ad services ask for
// no ad before this settles.
class IAdConsent {
 public:
  virtual ~IAdConsent() = default;
  // Completes on the main thread once the consent information is updated and any required form
  // answered (or either failed); cancelled when the consent service goes away first.
  virtual platform::Task<> WhenConsentSettled() = 0;
};

}  // namespace services
