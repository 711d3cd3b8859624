#pragma once

#include <cstdint>

#include "platform/core/math.hpp"
#include "platform/core/runtime.hpp"
#include "platform/input/device_orientation.hpp"

namespace platform::input {

// A display mode: size in pixels.
struct Resolution {
  int width = 0;
  int height = 0;
  friend bool operator==(const Resolution&, const Resolution&) = default;
};

// The display as the game sees it: the screen's size in pixels, the safe area (the part not
// covered by notches and rounded corners, in pixels from the lower left corner), the display's
// current resolution and the screen orientation. The desktop front end (or a test) sets them;
// changes take effect at once and bump Version(), which the UI compares to notice them cheaply.
//
// One per runtime, attached to it. Main thread only.
class Screen {
 public:
  Screen(Runtime& runtime, int width, int height);
  // The screen of Runtime::Current().
  Screen(int width = 1080, int height = 1920);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // The screen of Runtime::Current() (a facade; Current() throws std::logic_error when there is
  // none).
  static Screen& Current();
  static Screen* TryCurrent() noexcept;
  // The screen of `runtime`, or null.
  static Screen* Of(const Runtime& runtime) noexcept { return runtime.Find<Screen>(); }

  int Width() const noexcept { return width_; }
  int Height() const noexcept { return height_; }
  // Also makes the safe area the whole screen and the current resolution this size.
  void SetSize(int width, int height);

  Rect SafeArea() const noexcept { return safeArea_; }
  void SetSafeArea(Rect area);

  Resolution CurrentResolution() const noexcept { return resolution_; }
  void SetCurrentResolution(Resolution resolution);

  ScreenOrientation Orientation() const noexcept { return orientation_; }
  void SetOrientation(ScreenOrientation orientation);

  std::uint64_t Version() const noexcept { return version_; }

 private:
  Runtime& runtime_;
  int width_ = 0;
  int height_ = 0;
  Rect safeArea_;
  Resolution resolution_;
  ScreenOrientation orientation_ = ScreenOrientation::Portrait;
  std::uint64_t version_ = 1;
};

}  // namespace platform::input
