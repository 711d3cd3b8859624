/*
 * Reads single pixels from a captured frame and saves the whole frame as a PNG. The rows are
 * stored from the top, so looking up a pixel in engine coordinates turns y over.
 */
#include "platform/desktop/frame_image.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <stdexcept>
#include <string>

namespace platform::desktop {

Color FrameImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  // In a frame 320 pixels high, y = 0 is the last row, 319, and y = 319 is row 0.
  const std::uint32_t p =
      pixels[static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
             static_cast<std::size_t>(x)];
  auto channel = [p](int shift) { return static_cast<float>((p >> shift) & 0xFF) / 255.0f; };
  // Red, green, blue, then alpha from the top byte: 0xFF0000FF gives (0, 0, 1, 1), opaque blue.
  return {channel(16), channel(8), channel(0), channel(24)};
}

void FrameImage::SavePng(const std::filesystem::path& file) const {
  // The surface uses the pixels in place without copying them, so it must not outlive this image.
  // SDL asks for a non-const pointer, though saving only reads.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height,
                                         32, width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) throw std::runtime_error(std::string("No image to save: ") + SDL_GetError());
  const int result = IMG_SavePNG(surface, file.c_str());
  // Freed before the result is checked, so the throw below leaks nothing.
  SDL_FreeSurface(surface);
  if (result != 0) {
    throw std::runtime_error("The screenshot " + file.string() +
                             " cannot be written: " + IMG_GetError());
  }
}

}  // namespace platform::desktop
