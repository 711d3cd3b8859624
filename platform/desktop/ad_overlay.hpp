#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/math.hpp"
#include "platform/desktop/pointer_claim.hpp"
#include "platform/sdk/full_screen_stage.hpp"

namespace platform {
class FrameLoop;
}
namespace platform::sdk::ads_max {
class SimulatedMaxSdk;
}
namespace platform::sdk::ads_mobile {
class SimulatedMobileAds;
}

namespace platform::desktop {

class Painter;
class TextRenderer;

// The simulated ad networks' ads drawn over the game. A full-screen ad covers the screen with a
// countdown to its end and a close button, and takes every press while it is up: a close once it
// has run its time is a watch to the end, a close before that skips it (a rewarded ad then grants
// nothing). Visible banners and MRECs are strips at their positions; they take no presses.
class AdOverlay final : public IPointerClaim {
 public:
  // Either network may be missing.
  AdOverlay(Painter& painter, TextRenderer& texts, const FrameLoop& loop,
            sdk::ads_max::SimulatedMaxSdk* max, sdk::ads_mobile::SimulatedMobileAds* mobile);

  // Draws over a frame of `width` x `height` pixels.
  void Draw(int width, int height);

  bool ClaimsPointer() const override { return shown_.has_value(); }
  void Press(Vector2 position) override;
  void Release(Vector2 position) override;

  // Where the close button is, in screen pixels (while an ad is up).
  Rect CloseButton() const noexcept { return closeButton_; }

 private:
  enum class Network { Max, Mobile };

  // Notes the full-screen ad on screen now, and when it came.
  void Refresh();
  double Elapsed() const;
  void DrawFullScreen(int width, int height);
  void DrawStrip(const Rect& area, const char* caption, const void* owner);
  void DrawCaption(const void* owner, const std::string& text, const Rect& area, float size,
                   Color color);

  Painter& painter_;
  TextRenderer& texts_;
  const FrameLoop& loop_;
  sdk::ads_max::SimulatedMaxSdk* max_;
  sdk::ads_mobile::SimulatedMobileAds* mobile_;
  std::optional<sdk::ShownAd> shown_;
  Network network_ = Network::Max;
  double shownAt_ = 0;
  Rect closeButton_;
  bool pressedClose_ = false;
  // Stable addresses that own the captions' cached textures.
  char titleKey_ = 0, countdownKey_ = 0, closeKey_ = 0, stripKeys_[8] = {};
  std::string countdown_;
};

}  // namespace platform::desktop
