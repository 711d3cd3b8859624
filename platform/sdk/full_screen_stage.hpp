#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "platform/sdk/ad_format.hpp"
#include "platform/sdk/ad_outcome.hpp"
#include "platform/sdk/callback_scheduler.hpp"

namespace platform::sdk {

// A full-screen ad on screen: what the desktop front end draws as an overlay.
struct ShownAd {
  AdFormat format = AdFormat::Interstitial;
  std::string adUnitId;
  std::string placement;
  // Set by the stage: which show this is (counting from 1), and the real seconds after which the
  // ad leaves by itself (none: it stays until the player closes it).
  std::uint64_t show = 0;
  std::optional<double> closeAfterSeconds;
};

// The screen of one simulated ad network: at most one full-screen ad at a time. The ad leaves
// the screen when its scripted time is up or when the player closes it (Close: watched to the
// end; Skip: closed early). Thread-safe.
class FullScreenStage {
 public:
  using CloseHandler = std::function<void(bool watched)>;

  explicit FullScreenStage(CallbackScheduler& scheduler) : scheduler_(scheduler) {}

  std::optional<ShownAd> Current() const;

  // Puts `ad` on screen; false when another ad is there. `onClose` runs on the main loop once
  // the ad has left the screen.
  bool TryBegin(ShownAd ad, const AdShowOutcome& outcome, CloseHandler onClose);

  // False when no ad is on screen.
  bool Close() { return End(0, true); }
  bool Skip() { return End(0, false); }

 private:
  // Ends show `show` (0: whichever is on screen).
  bool End(std::uint64_t show, bool watched);

  CallbackScheduler& scheduler_;
  mutable std::mutex mutex_;
  std::optional<ShownAd> current_;
  CloseHandler onClose_;
  std::uint64_t show_ = 0;
};

}  // namespace platform::sdk
