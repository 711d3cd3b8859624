#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/input/screen.hpp"

namespace platform::desktop {

// How the desktop front end opens its window.
struct DesktopSettings {
  std::string title = "Bramblet";
  // The window's size in screen points; none: a 9:16 portrait window fitting the display.
  std::optional<input::Resolution> windowSize;
  // The SDL video driver to use ("offscreen" in tests); empty: the system's choice.
  std::string videoDriver;
  // Whether a window that no one can see (SDL's offscreen or dummy driver chosen because there is
  // no display) is acceptable, as it is for writing screenshots.
  bool allowOffscreen = false;
  // Plays sound through the first audio device that opens.
  bool sound = true;
  std::filesystem::path fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

}  // namespace platform::desktop
