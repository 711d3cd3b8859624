#pragma once

#include "platform/core/task_completion_source.hpp"
#include "services/consent/i_ad_consent.hpp"

namespace services::testing {

// Consent that the test settles (at once unless told to wait).
class SettledConsent final : public IAdConsent {
 public:
  explicit SettledConsent(bool settled = true) {
    if (settled) Settle();
  }
  platform::Task<> WhenConsentSettled() override { return source_.GetTask(); }
  void Settle() { source_.TrySetResult(); }

 private:
  platform::TaskCompletionSource<> source_;
};

}  // namespace services::testing
