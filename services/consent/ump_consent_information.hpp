#pragma once

#include <memory>
#include <optional>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/log_service.hpp"
#include "platform/core/task_completion_source.hpp"
#include "platform/di/deps.hpp"
#include "platform/sdk/consent/consent_sdk.hpp"
#include "services/consent/i_ad_consent.hpp"

namespace services {

// Asks the user messaging platform for the consent information and lets it show its consent
// form when one is required. The ad services wait for this before they request any ad, but no
// longer than kSettleTimeoutSeconds of unscaled time from Initialize: a consent step that never
// answers must not keep ads away for the whole run.
class UmpConsentInformation final : public framework::IInitializable,
                                    public IAdConsent,
                                    public std::enable_shared_from_this<UmpConsentInformation> {
 public:
  using Dependencies =
      platform::di::Deps<framework::ILogService, platform::sdk::consent::IConsentSdk>;
  using Interfaces = platform::di::Types<framework::IInitializable, IAdConsent>;

  UmpConsentInformation(std::shared_ptr<framework::ILogService> logService,
                        std::shared_ptr<platform::sdk::consent::IConsentSdk> consentSdk);

  static constexpr double kSettleTimeoutSeconds = 10;

  void Initialize() override;
  virtual void Request();
  platform::Task<> WhenConsentSettled() override { return settled_.GetTask(); }

 private:
  void OnConsentInfoUpdated(const std::optional<platform::sdk::consent::FormError>& error);
  void OnFormDismissed(const std::optional<platform::sdk::consent::FormError>& error);
  // On the main thread, wherever the platform answered.
  void Settle();
  platform::Task<> SettleAfterTimeout();

  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<platform::sdk::consent::IConsentSdk> consentSdk_;
  platform::TaskCompletionSource<> settled_;
};

}  // namespace services
