/*
 * Subscribes to ad signals on a bus and turns each into a line of text, so a test can compare a
 * whole sequence at once. The constructor does all the subscribing; its handlers and Mark append
 * to the same list, which keeps markers in order among the signals. The handlers capture this
 * object's address, so it must stay in place while the bus can still call them.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/signals/signal_bus.hpp"
#include "platform/core/type_name.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/analytics/analytics_signals.hpp"

namespace services::testing {

// Every ad signal fired, in order, as "SignalName(placement)" (the revenue signal as
// "AdRevenueSignal(format)"), for tests.
class AdSignalLog {
 public:
  explicit AdSignalLog(framework::SignalBus& bus) : bus_(bus) {
    Listen<BannerAdLoadedSignal, BannerAdLoadFailedSignal, BannerAdClickedSignal,
           BannerAdPresentedSignal, BannerAdDismissedSignal, CollapsibleBannerAdLoadedSignal,
           CollapsibleBannerAdLoadFailedSignal, MRecAdLoadedSignal, MRecAdLoadFailedSignal,
           MRecAdClickedSignal, MRecAdDismissedSignal, InterstitialAdLoadedSignal,
           InterstitialAdLoadFailedSignal, InterstitialAdDisplayedSignal,
           InterstitialAdDisplayedFailedSignal, InterstitialAdClickedSignal,
           InterstitialAdClosedSignal, RewardedAdEligibleSignal, RewardedAdLoadedSignal,
           RewardedAdLoadFailedSignal, RewardedAdDisplayedSignal, RewardedAdClickedSignal,
           RewardedAdCompletedSignal, RewardedSkippedSignal, RewardedAdClosedSignal,
           RewardedAdShowFailedSignal, AppOpenLoadedSignal, AppOpenLoadFailedSignal,
           AppOpenFullScreenContentOpenedSignal, AppOpenFullScreenContentFailedSignal,
           AppOpenFullScreenContentClosedSignal, AppOpenClickedSignal, AdRequestSignal>();
    // Subscribed apart from the list above because its text comes from the event it points to, not
    // from a Placement. That pointer is dereferenced unchecked, so the signal must carry an event.
    bus_.Subscribe<AdRevenueSignal>(this, [this](const AdRevenueSignal& s) {
      lines.push_back("AdRevenueSignal(" + s.AdsRevenueEvent->AdFormat + ")");
    });
  }

  // The lines of signals whose name starts with `prefix`.
  std::vector<std::string> Starting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& line : lines) {
      // Matches from the start of the line: "BannerAd" leaves out
      // "CollapsibleBannerAdLoadedSignal(...)". Markers are matched too, and an empty prefix
      // returns every line.
      if (line.starts_with(prefix)) out.push_back(line);
    }
    return out;
  }
  // Appends a marker line, to place callbacks among the signals.
  void Mark(const std::string& text) { lines.push_back(text); }

  std::vector<std::string> lines;

 private:
  // The fold makes one subscription per listed type, so each type needs a Placement that can be
  // appended to a string.
  template <class... Signals>
  void Listen() {
    (bus_.Subscribe<Signals>(this,
                             [this](const Signals& s) {
                               lines.push_back(std::string(platform::TypeName<Signals>()) + "(" +
                                               s.Placement + ")");
                             }),
     ...);
  }

  framework::SignalBus& bus_;
};

}  // namespace services::testing
