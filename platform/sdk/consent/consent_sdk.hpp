#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform::sdk::consent {

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

struct FormError {
  std::string message;
};

// Gets the error, or none on success.
using ConsentCallback = std::function<void(const std::optional<FormError>& error)>;

// Google's user messaging platform as the consent service uses it: update the consent
// information, then load and show the consent form when the player's consent is required.
// Callbacks come later, never inside the call, on the main loop or a worker thread.
class IConsentSdk {
 public:
  virtual ~IConsentSdk() = default;

  virtual void Update(const ConsentRequestParameters& parameters, ConsentCallback onUpdated) = 0;
  // Valid after a successful update; answers when the form is dismissed, or at once when no
  // form is required.
  virtual void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) = 0;
};

}  // namespace platform::sdk::consent
