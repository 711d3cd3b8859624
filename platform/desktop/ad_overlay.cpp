/*
 * Paints simulated ads over a frame and turns a press and release on the close button into a close
 * or a skip. Each Draw first asks the networks, through Refresh, which full-screen ad is up, then
 * paints the strips and last the full-screen ad, so that it covers them. Press and Release work on
 * what the last Draw left behind: shown_, network_, shownAt_ and the button's rectangle.
 */
#include "platform/desktop/ad_overlay.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/core/frame_loop.hpp"
#include "platform/desktop/painter.hpp"
#include "platform/desktop/text_renderer.hpp"
#include "platform/sdk/ads_max/simulated_max_sdk.hpp"
#include "platform/sdk/ads_mobile/simulated_mobile_ads.hpp"

namespace platform::desktop {
namespace {

constexpr Color kShade{0.05f, 0.06f, 0.08f, 0.94f};
constexpr Color kPanel{0.93f, 0.93f, 0.9f, 1};
constexpr Color kInk{0.15f, 0.15f, 0.18f, 1};
constexpr Color kCloseFace{0.3f, 0.3f, 0.34f, 1};
constexpr Color kLight{1, 1, 1, 1};
constexpr Color kStrip{0.82f, 0.84f, 0.88f, 1};
// Ad sizes are in density-independent points of a 360-point-wide phone.
constexpr float kPointsAcross = 360;

ScreenQuad QuadOf(const Rect& r) {
  return {{Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()},
           Vector2{r.xMax(), r.yMin()}}};
}

const char* Title(sdk::AdFormat format) {
  switch (format) {
    case sdk::AdFormat::Rewarded:
      return "Simulated rewarded ad";
    case sdk::AdFormat::AppOpen:
      return "Simulated app-open ad";
    default:
      return "Simulated interstitial ad";
  }
}

// 0..1 across the screen for a position's column (left, centre, right) and row (top, middle,
// bottom), from the MAX position's number (three per row, top row first).
Vector2 Anchor(int column, int row) {
  // Rows count down from the top while y grows upwards: column 1, row 2 gives (0.5, 0), the middle
  // of the bottom edge.
  return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

Rect Place(Vector2 anchor, Vector2 size, int width, int height) {
  // The anchor shares out only the space the ad leaves free, so 0 and 1 put it flush with an edge:
  // an ad 640 wide on a 720 wide screen at anchor 0.5 starts at x = 40.
  return {(static_cast<float>(width) - size.x) * anchor.x,
          (static_cast<float>(height) - size.y) * anchor.y, size.x, size.y};
}

Vector2 MobileAnchor(sdk::ads_mobile::AdPosition position) {
  using sdk::ads_mobile::AdPosition;
  switch (position) {
    case AdPosition::Top:
      return Anchor(1, 0);
    case AdPosition::TopLeft:
      return Anchor(0, 0);
    case AdPosition::TopRight:
      return Anchor(2, 0);
    case AdPosition::BottomLeft:
      return Anchor(0, 2);
    case AdPosition::BottomRight:
      return Anchor(2, 2);
    case AdPosition::Bottom:
      break;
  }
  return Anchor(1, 2);
}

}  // namespace

AdOverlay::AdOverlay(Painter& painter, TextRenderer& texts, const FrameLoop& loop,
                     sdk::ads_max::SimulatedMaxSdk* max,
                     sdk::ads_mobile::SimulatedMobileAds* mobile)
    : painter_(painter), texts_(texts), loop_(loop), max_(max), mobile_(mobile) {}

void AdOverlay::Refresh() {
  std::optional<sdk::ShownAd> now;
  Network network = Network::Max;
  if (max_) now = max_->ShownFullScreenAd();
  if (!now && mobile_) {
    now = mobile_->ShownFullScreenAd();
    network = Network::Mobile;
  }
  // Compared before shown_ and network_ are overwritten below. An equal `show` from the other
  // network is still a new ad, and only a new ad restarts the clock that Elapsed reads.
  const bool same = now && shown_ && network == network_ && now->show == shown_->show;
  if (now && !same) shownAt_ = loop_.RealtimeSinceStartup();
  // An ad that went away between press and release takes the half-finished press with it.
  if (!now) pressedClose_ = false;
  shown_ = std::move(now);
  network_ = network;
}

double AdOverlay::Elapsed() const { return loop_.RealtimeSinceStartup() - shownAt_; }

void AdOverlay::Draw(int width, int height) {
  Refresh();
  const float density = static_cast<float>(width) / kPointsAcross;
  int strip = 0;
  if (max_) {
    for (const auto& [id, view] : max_->AdViews()) {
      // Both networks share this counter, and stripKeys_ has eight entries, so visible views
      // beyond the eighth are not drawn.
      if (!view.loaded || !view.visible || strip >= 8) continue;
      const bool mrec = view.format == sdk::AdFormat::MRec;
      // On a 720 pixel wide frame density is 2, so an MRec is 600 x 500 and a banner 100 high, as
      // wide as the frame unless the view sets a width.
      const Vector2 size =
          mrec ? Vector2{300 * density, 250 * density}
               : Vector2{view.width ? *view.width * density : static_cast<float>(width),
                         50 * density};
      const int p = static_cast<int>(view.position);
      DrawStrip(Place(Anchor(p % 3, p / 3), size, width, height),
                mrec ? "Ad - MREC" : "Ad - banner", &stripKeys_[strip++]);
    }
  }
  if (mobile_) {
    for (const auto& view : mobile_->BannerViews()) {
      if (!view.loaded || !view.visible || strip >= 8) continue;
      const Vector2 size{static_cast<float>(view.size.width) * density,
                         static_cast<float>(view.size.height) * density};
      DrawStrip(Place(MobileAnchor(view.position), size, width, height), "Ad - banner",
                &stripKeys_[strip++]);
    }
  }
  if (shown_) DrawFullScreen(width, height);
}

void AdOverlay::DrawStrip(const Rect& area, const char* caption, const void* owner) {
  painter_.Fill(QuadOf(area), kStrip);
  // The width bound keeps the text from outgrowing tall areas: 640 x 100 gives min(40, 80) = 40,
  // 600 x 500 gives min(200, 75) = 75.
  DrawCaption(owner, caption, area, std::min(area.height * 0.4f, area.width / 8), kInk);
}

void AdOverlay::DrawCaption(const void* owner, const std::string& text, const Rect& area,
                            float size, Color color) {
  const TextRenderer::Block& block = texts_.Get(owner, text, false, static_cast<int>(size),
                                                static_cast<int>(area.width), TextAlign::Center);
  if (!block.texture) return;
  const auto w = static_cast<float>(block.width), h = static_cast<float>(block.height);
  painter_.Draw(block.texture,
                QuadOf({area.x + (area.width - w) / 2, area.y + (area.height - h) / 2, w, h}),
                {0, 0, 1, 1}, color);
}

void AdOverlay::DrawFullScreen(int width, int height) {
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  // The layout scales with the shorter side: at 1000 x 2000 unit is 100, the panel is 800 x 400
  // around the middle, and the close button starts at (860, 1860), which leaves 40 pixels to the
  // right and top edges.
  const float unit = std::min(w, h) / 10;
  painter_.Fill(QuadOf({0, 0, w, h}), kShade);
  const Rect panel{unit, h / 2 - 2 * unit, w - 2 * unit, 4 * unit};
  painter_.Fill(QuadOf(panel), kPanel);
  DrawCaption(&titleKey_, Title(shown_->format),
              {panel.x, panel.y + 2 * unit, panel.width, 2 * unit}, unit * 0.45f, kInk);
  countdown_.clear();
  if (shown_->closeAfterSeconds) {
    // Rounded up, so 0 appears only once the time has run out: 5 s with 3.2 s gone leaves 1.8 and
    // reads 2. The max holds it at 0 afterwards.
    const int left =
        static_cast<int>(std::ceil(std::max(0.0, *shown_->closeAfterSeconds - Elapsed())));
    countdown_ = shown_->format == sdk::AdFormat::Rewarded ? fmt::format("Reward in {} s", left)
                                                           : fmt::format("Ends in {} s", left);
  } else {
    countdown_ = "Close it when you are done";
  }
  DrawCaption(&countdownKey_, countdown_, {panel.x, panel.y, panel.width, 2 * unit}, unit * 0.4f,
              kInk);
  closeButton_ = {w - 1.4f * unit, h - 1.4f * unit, unit, unit};
  painter_.Fill(QuadOf(closeButton_), kCloseFace);
  DrawCaption(&closeKey_, "X", closeButton_, unit * 0.6f, kLight);
}

void AdOverlay::Press(Vector2 position) {
  pressedClose_ = shown_ && closeButton_.Contains(position);
}

void AdOverlay::Release(Vector2 position) {
  const bool close = pressedClose_ && shown_ && closeButton_.Contains(position);
  // Each release ends the press, so a press on the button that is let go elsewhere closes nothing.
  pressedClose_ = false;
  if (!close) return;
  // An ad without a closing time counts as watched whenever it is closed.
  const bool watched = !shown_->closeAfterSeconds || Elapsed() >= *shown_->closeAfterSeconds;
  if (network_ == Network::Max && max_) {
    // shown_ stays set until the next Draw refreshes it, so the overlay goes on claiming the
    // pointer until then.
    watched ? max_->Close() : max_->Skip();
  } else if (mobile_) {
    watched ? mobile_->Close() : mobile_->Skip();
  }
}

}  // namespace platform::desktop
