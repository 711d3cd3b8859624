#pragma once

#include <memory>
#include <optional>

#include "platform/core/color.hpp"
#include "platform/core/runtime.hpp"
#include "platform/desktop/ad_overlay.hpp"
#include "platform/desktop/desktop_settings.hpp"
#include "platform/desktop/desktop_window.hpp"
#include "platform/desktop/event_translator.hpp"
#include "platform/desktop/frame_image.hpp"
#include "platform/desktop/painter.hpp"
#include "platform/desktop/sdl_audio_output.hpp"
#include "platform/desktop/sdl_session.hpp"
#include "platform/desktop/text_renderer.hpp"
#include "platform/desktop/texture_cache.hpp"
#include "platform/desktop/ui_renderer.hpp"
#include "platform/desktop/world_renderer.hpp"

namespace platform::desktop {

// The game in a window. Around each frame of the runtime's loop: BeginFrame, before its first
// phase, hands the window's events to the input, the screen and the application; EndFrame, after
// its last phase, draws what the engine holds (the world through the main camera, then the
// canvases), then the simulated ads over it, and shows it. While it lives the runtime's sources
// play through the first audio device that opens (settings permitting). Needs the runtime's engine,
// input and screen, and must go before them. Main thread only; one per process (SDL is
// process-wide).
//
// Throws NoDisplayError when there is no display (see DesktopSettings::allowOffscreen), and
// std::runtime_error when the window or the font cannot be opened.
class DesktopFrontEnd {
 public:
  // The ads of either simulated network, when given, are drawn over the game.
  DesktopFrontEnd(Runtime& runtime, DesktopSettings settings = {},
                  sdk::ads_max::SimulatedMaxSdk* maxAds = nullptr,
                  sdk::ads_mobile::SimulatedMobileAds* mobileAds = nullptr);
  ~DesktopFrontEnd();
  DesktopFrontEnd(const DesktopFrontEnd&) = delete;
  DesktopFrontEnd& operator=(const DesktopFrontEnd&) = delete;

  void BeginFrame();
  void EndFrame();

  // The window was closed.
  bool QuitRequested() const noexcept { return events_.QuitRequested(); }

  // Keeps the pixels of every frame drawn from now on (LastFrame), for screenshots and tests.
  void SetCapture(bool capture) noexcept { capture_ = capture; }
  const std::optional<FrameImage>& LastFrame() const noexcept { return lastFrame_; }

  DesktopWindow& Window() noexcept { return window_; }
  EventTranslator& Events() noexcept { return events_; }
  const TextRenderer& Texts() const noexcept { return texts_; }
  const AdOverlay& Ads() const noexcept { return ads_; }
  // Null: no sound.
  const SdlAudioOutput* Audio() const noexcept { return audio_.get(); }

 private:
  Runtime& runtime_;
  DesktopSettings settings_;
  SdlSession session_;
  DesktopWindow window_;
  EventTranslator events_;
  Painter painter_;
  TextureCache textures_;
  TextRenderer texts_;
  WorldRenderer world_;
  UiRenderer ui_;
  AdOverlay ads_;
  std::shared_ptr<SdlAudioOutput> audio_;
  bool capture_ = false;
  std::optional<FrameImage> lastFrame_;
};

}  // namespace platform::desktop
