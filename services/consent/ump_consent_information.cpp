/*
 * Carries the consent request through its two SDK steps, the information update and then the form,
 * and completes one task when they end. An error in either step is logged and still settles, so
 * ads are not held back by a failure. A timer started in Initialize races the SDK's answer; both
 * complete the same source with TrySetResult, so the first wins and the later one changes nothing.
 */
#include "services/consent/ump_consent_information.hpp"

#include <fmt/format.h>

#include "platform/core/awaitables.hpp"
#include "platform/core/frame_loop.hpp"

namespace services {

using platform::sdk::consent::FormError;

UmpConsentInformation::UmpConsentInformation(
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<platform::sdk::consent::IConsentSdk> consentSdk)
    : logService_(std::move(logService)), consentSdk_(std::move(consentSdk)) {}

void UmpConsentInformation::Initialize() {
  Request();
  // The SDK may have answered inside Request, in which case no timer is needed.
  if (settled_.IsPending()) SettleAfterTimeout().Forget();
}

platform::Task<> UmpConsentInformation::SettleAfterTimeout() {
  // Taken before the wait, so the timer does not keep the service alive for ten seconds; if the
  // service is gone by then, the coroutine just ends.
  const std::weak_ptr<UmpConsentInformation> weak = weak_from_this();
  co_await platform::Delay(kSettleTimeoutSeconds, platform::DelayType::UnscaledDeltaTime);
  const auto self = weak.lock();
  if (!self || !self->settled_.IsPending()) co_return;
  self->logService_->Log(
      fmt::format("vantorlog: no consent answer after {} s; ads go on without it",
                  kSettleTimeoutSeconds),
      framework::LogLevel::WARNING);
  self->settled_.TrySetResult();
}

void UmpConsentInformation::Request() {
  platform::sdk::consent::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  // The SDK keeps only a weak reference through this callback, so an answer that comes after the
  // service is destroyed is dropped.
  consentSdk_->Update(parameters, [weak = weak_from_this()](const std::optional<FormError>& error) {
    if (auto self = weak.lock()) self->OnConsentInfoUpdated(error);
  });
}

void UmpConsentInformation::OnConsentInfoUpdated(const std::optional<FormError>& error) {
  if (error) {
    logService_->Log("vantorlog: OnConsentInfoUpdated Error " + error->message,
                     framework::LogLevel::ERROR);
    Settle();
    return;
  }
  consentSdk_->LoadAndShowConsentFormIfRequired(
      [weak = weak_from_this()](const std::optional<FormError>& formError) {
        if (auto self = weak.lock()) self->OnFormDismissed(formError);
      });
}

void UmpConsentInformation::OnFormDismissed(const std::optional<FormError>& error) {
  if (error) {
    logService_->Log(
        "vantorlog: ConsentForm.LoadAndShowConsentFormIfRequired Error " + error->message,
        framework::LogLevel::ERROR);
  } else {
    logService_->Log("vantorlog: ConsentForm.LoadAndShowConsentFormIfRequired Success");
  }
  Settle();
}

void UmpConsentInformation::Settle() {
  auto& loop = platform::FrameLoop::Current();
  if (loop.IsMainThread()) {
    settled_.TrySetResult();
    return;
  }
  // Posting moves the completion off the SDK's thread, and the weak pointer covers a service
  // destroyed before the loop runs the post.
  loop.Post([weak = weak_from_this()] {
    if (auto self = weak.lock()) self->settled_.TrySetResult();
  });
}

}  // namespace services
