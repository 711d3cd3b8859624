#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "platform/core/frame_loop.hpp"
#include "platform/sdk/call_journal.hpp"
#include "platform/sdk/callback_scheduler.hpp"
#include "platform/sdk/consent/consent_sdk.hpp"
#include "platform/sdk/simulation_settings.hpp"

namespace platform::sdk::consent {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// The consent SDK on this machine. An update answers after the settings' consent time and finds
// the form required or not (settings, or SetFormRequired); a required form stays shown until the
// player answers it (after the settings' form time, or AnswerForm) and consent is then obtained.
// Errors and silence are scripted per call. Callbacks come on the main loop unless delivered on
// a worker (DeliverOn); any thread may call.
class SimulatedConsentSdk final : public IConsentSdk {
 public:
  explicit SimulatedConsentSdk(const SimulationSettings& settings, FrameLoop& loop);
  ~SimulatedConsentSdk() override;
  SimulatedConsentSdk(const SimulatedConsentSdk&) = delete;
  SimulatedConsentSdk& operator=(const SimulatedConsentSdk&) = delete;

  void Update(const ConsentRequestParameters& parameters, ConsentCallback onUpdated) override;
  void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) override;

  // --- scripting and inspection ---
  void SetFormRequired(bool required);
  // The next update answers with this error.
  void FailNextUpdate(std::string message);
  // The next update never answers.
  void SilenceNextUpdate();
  // The next form request answers with this error and shows nothing.
  void FailNextForm(std::string message);
  void DeliverOn(CallbackThread thread);

  const CallJournal& Journal() const { return journal_; }
  ConsentStatus Status() const;
  bool IsFormShowing() const;
  // The player answers the form on screen now; false when none is.
  bool AnswerForm();

 private:
  struct UpdateScript {
    bool answers = true;
    std::optional<std::string> error;
  };

  void Answer(ConsentCallback callback, std::optional<FormError> error);
  void FinishUpdate(ConsentCallback callback, const std::optional<std::string>& error);
  bool EndForm(std::uint64_t form);

  CallbackScheduler scheduler_;  // first: stopped before the rest goes
  CallJournal journal_;
  const double updateSeconds_;
  const double formSeconds_;
  mutable std::mutex mutex_;
  bool formRequired_;
  std::deque<UpdateScript> updates_;
  std::deque<std::string> formErrors_;
  CallbackThread thread_ = CallbackThread::MainLoop;
  ConsentStatus status_ = ConsentStatus::Unknown;
  bool updated_ = false;
  std::optional<ConsentCallback> formCallback_;  // while the form is on screen
  std::uint64_t form_ = 0;
};

}  // namespace platform::sdk::consent
