#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/color.hpp"

namespace platform::desktop {

// The pixels of one drawn frame: rows from the top, each pixel 0xAARRGGBB.
struct FrameImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  // The pixel at screen coordinates (x from the left, y from the bottom, as the engine counts);
  // transparent black outside the image.
  Color At(int x, int y) const;
  // Throws std::runtime_error naming the file when it cannot be written.
  void SavePng(const std::filesystem::path& file) const;
};

}  // namespace platform::desktop
