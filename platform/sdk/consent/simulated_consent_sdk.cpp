/*
 * Simulates the consent flow as a small state machine: an update settles whether a form is
 * required, a form request shows it or answers at once, and closing the form marks consent as
 * obtained. Update and form delays run on the scheduler's main-thread timers, and results then
 * leave through one answering step that picks the delivery thread. The mutex guards the state and
 * scripts, and is released before answering, because that step locks it again.
 */
#include "platform/sdk/consent/simulated_consent_sdk.hpp"

namespace platform::sdk::consent {

SimulatedConsentSdk::SimulatedConsentSdk(const SimulationSettings& settings, FrameLoop& loop)
    : scheduler_(loop),
      updateSeconds_(settings.consentSeconds),
      formSeconds_(settings.consentFormSeconds),
      formRequired_(settings.consentFormRequired) {}

SimulatedConsentSdk::~SimulatedConsentSdk() { scheduler_.Stop(); }

void SimulatedConsentSdk::Answer(ConsentCallback callback, std::optional<FormError> error) {
  CallbackThread thread;
  {
    std::lock_guard lock(mutex_);
    // Read when the answer is handed over, so a change of thread also applies to updates and forms
    // still waiting.
    thread = thread_;
  }
  scheduler_.On(thread, [callback = std::move(callback), error = std::move(error)] {
    if (callback) callback(error);
  });
}

void SimulatedConsentSdk::Update(const ConsentRequestParameters& parameters,
                                 ConsentCallback onUpdated) {
  journal_.Record("Update", {{"tag_for_under_age_of_consent", parameters.tagForUnderAgeOfConsent}});
  // The default script answers with success. A queued one is taken at the call, not when the timer
  // ends, so two scripted failures go to the next two updates in call order.
  UpdateScript script;
  {
    std::lock_guard lock(mutex_);
    if (!updates_.empty()) {
      script = std::move(updates_.front());
      updates_.pop_front();
    }
  }
  if (!script.answers) return;
  scheduler_.After(updateSeconds_,
                   [this, onUpdated = std::move(onUpdated), error = std::move(script.error)] {
                     FinishUpdate(onUpdated, error);
                   });
}

void SimulatedConsentSdk::FinishUpdate(ConsentCallback callback,
                                       const std::optional<std::string>& error) {
  // A failed update leaves the earlier state alone: after one success, form requests stay valid.
  if (error) return Answer(std::move(callback), FormError{*error});
  {
    std::lock_guard lock(mutex_);
    updated_ = true;
    // Obtained consent survives later updates, so the form is not required again. Otherwise the
    // current setting decides, and changing it has no effect until an update finishes.
    if (status_ != ConsentStatus::Obtained) {
      status_ = formRequired_ ? ConsentStatus::Required : ConsentStatus::NotRequired;
    }
  }
  Answer(std::move(callback), std::nullopt);
}

void SimulatedConsentSdk::LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) {
  journal_.Record("LoadAndShowConsentFormIfRequired");
  std::optional<FormError> error;
  std::uint64_t form = 0;
  {
    std::lock_guard lock(mutex_);
    // The order matters: a scripted form error is used up only by a request that passes the first
    // two checks, and otherwise waits for a later one.
    if (!updated_) {
      error = FormError{"The consent information has not been updated"};
    } else if (formCallback_) {
      error = FormError{"A consent form is already showing"};
    } else if (!formErrors_.empty()) {
      error = FormError{std::move(formErrors_.front())};
      formErrors_.pop_front();
    } else if (status_ == ConsentStatus::Required) {
      formCallback_ = std::move(onDismissed);
      form = ++form_;
    }
  }
  // Form numbers start at 1, so 0 means that nothing was shown and the callback has not been moved
  // away.
  if (form == 0) return Answer(std::move(onDismissed), std::move(error));
  journal_.Record("ConsentFormShown");
  scheduler_.After(formSeconds_, [this, form] { EndForm(form); });
}

bool SimulatedConsentSdk::EndForm(std::uint64_t form) {
  ConsentCallback callback;
  {
    std::lock_guard lock(mutex_);
    // Zero closes whichever form is showing. If the player answers form 1 early, its timer still
    // fires with 1, finds no callback and returns false, so the answer is not given twice.
    if (!formCallback_ || (form != 0 && form != form_)) return false;
    callback = std::move(*formCallback_);
    formCallback_.reset();
    status_ = ConsentStatus::Obtained;
  }
  journal_.Record("ConsentFormAnswered");
  Answer(std::move(callback), std::nullopt);
  return true;
}

bool SimulatedConsentSdk::AnswerForm() { return EndForm(0); }

void SimulatedConsentSdk::SetFormRequired(bool required) {
  std::lock_guard lock(mutex_);
  formRequired_ = required;
}

void SimulatedConsentSdk::FailNextUpdate(std::string message) {
  std::lock_guard lock(mutex_);
  updates_.push_back({true, std::move(message)});
}

void SimulatedConsentSdk::SilenceNextUpdate() {
  std::lock_guard lock(mutex_);
  updates_.push_back({false, std::nullopt});
}

void SimulatedConsentSdk::FailNextForm(std::string message) {
  std::lock_guard lock(mutex_);
  formErrors_.push_back(std::move(message));
}

void SimulatedConsentSdk::DeliverOn(CallbackThread thread) {
  std::lock_guard lock(mutex_);
  thread_ = thread;
}

ConsentStatus SimulatedConsentSdk::Status() const {
  std::lock_guard lock(mutex_);
  return status_;
}

bool SimulatedConsentSdk::IsFormShowing() const {
  std::lock_guard lock(mutex_);
  return formCallback_.has_value();
}

}  // namespace platform::sdk::consent
