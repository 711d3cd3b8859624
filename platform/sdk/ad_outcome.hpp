#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform::sdk {

// How a simulated ad network answers one load request.
struct AdLoadOutcome {
  enum class Kind { Fill, NoFill, Hang };

  Kind kind = Kind::Fill;
  double latencySeconds = 1.0;  // real time until the answer
  std::string message;          // the no-fill message
  std::string networkName = "Simulated";
  std::string networkPlacement = "simulated-placement";
  double revenue = 0.002;  // of one impression, in `currency`
  std::string currency = "USD";
  std::optional<double> expiresAfterSeconds;  // a filled ad stops being showable; none: never

  static AdLoadOutcome Fill(double latencySeconds = 1.0) {
    AdLoadOutcome outcome;
    outcome.latencySeconds = latencySeconds;
    return outcome;
  }
  static AdLoadOutcome NoFill(std::string message = "No fill", double latencySeconds = 1.0) {
    AdLoadOutcome outcome;
    outcome.kind = Kind::NoFill;
    outcome.message = std::move(message);
    outcome.latencySeconds = latencySeconds;
    return outcome;
  }
  // The request is never answered.
  static AdLoadOutcome Hang() {
    AdLoadOutcome outcome;
    outcome.kind = Kind::Hang;
    return outcome;
  }

  AdLoadOutcome& Revenue(double value, std::string currencyCode = "USD") {
    revenue = value;
    currency = std::move(currencyCode);
    return *this;
  }
  AdLoadOutcome& Network(std::string name, std::string placement) {
    networkName = std::move(name);
    networkPlacement = std::move(placement);
    return *this;
  }
  AdLoadOutcome& ExpiresAfter(double seconds) {
    expiresAfterSeconds = seconds;
    return *this;
  }
};

// How one show of a full-screen ad goes. A shown ad is displayed (with its revenue and an
// optional click) and stays on screen until it closes: by itself after `closeAfterSeconds` of
// real time (watched to the end for Complete, closed early for Skip), or when the player closes
// it first (Close: watched, Skip: not). A rewarded ad grants its reward only when watched.
struct AdShowOutcome {
  enum class Kind { Complete, Skip, DisplayFail };

  Kind kind = Kind::Complete;
  std::optional<double> closeAfterSeconds = 3.0;  // none: stays until the player closes it
  bool clicked = false;
  std::string message;  // the display failure's message

  static AdShowOutcome Complete(std::optional<double> closeAfterSeconds = 3.0) {
    AdShowOutcome outcome;
    outcome.closeAfterSeconds = closeAfterSeconds;
    return outcome;
  }
  static AdShowOutcome Skip(std::optional<double> closeAfterSeconds = 1.0) {
    AdShowOutcome outcome;
    outcome.kind = Kind::Skip;
    outcome.closeAfterSeconds = closeAfterSeconds;
    return outcome;
  }
  // Stays on screen until the player (or the test) closes it.
  static AdShowOutcome Hold() { return Complete(std::nullopt); }
  // Display failed, and nothing else is reported.
  static AdShowOutcome DisplayFail(std::string message = "Failed to display ad") {
    AdShowOutcome outcome;
    outcome.kind = Kind::DisplayFail;
    outcome.message = std::move(message);
    return outcome;
  }

  AdShowOutcome& Clicked() {
    clicked = true;
    return *this;
  }
};

}  // namespace platform::sdk
