#pragma once

namespace platform::media {

// The display's size in pixels, as the front end reports it (a test sets it). A portrait phone
// screen until told otherwise. Main thread only.
class Screen {
 public:
  static int Width() noexcept { return width_; }
  static int Height() noexcept { return height_; }
  // Sizes below 1 count as 1.
  static void SetSize(int width, int height) noexcept {
    width_ = width < 1 ? 1 : width;
    height_ = height < 1 ? 1 : height;
  }

 private:
  static inline int width_ = 1080;
  static inline int height_ = 1920;
};

}  // namespace platform::media
