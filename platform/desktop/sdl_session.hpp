#pragma once

#include "platform/desktop/desktop_settings.hpp"

namespace platform::desktop {

// SDL with its video, events and (when it opens) audio, the font and the image libraries, for as
// long as it lives. Throws NoDisplayError when no video driver works, or when only a window no
// one sees would open and the settings do not accept one; std::runtime_error when a library
// fails to start.
class SdlSession {
 public:
  explicit SdlSession(const DesktopSettings& settings);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  // The video driver shows nothing (SDL's offscreen and dummy drivers).
  static bool InvisibleVideo();
};

}  // namespace platform::desktop
