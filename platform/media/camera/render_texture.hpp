#pragma once

namespace platform::media {

// An off-screen target a camera renders into instead of the screen; its size is then the
// camera's pixel size. Headless, nothing is drawn into it.
class RenderTexture {
 public:
  RenderTexture(int width, int height, int depthBits = 24)
      : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height), depth_(depthBits) {}

  int Width() const noexcept { return width_; }
  int Height() const noexcept { return height_; }
  int DepthBits() const noexcept { return depth_; }

 private:
  int width_;
  int height_;
  int depth_;
};

}  // namespace platform::media
