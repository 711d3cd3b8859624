/*
 * Connects window, input, renderers, ad overlay and sound to one runtime, and brackets each frame.
 * BeginFrame pumps events; EndFrame paints back to front: world, canvases, ads. The constructor
 * makes the ad overlay the event translator's pointer claim and hands the audio device to the
 * runtime's AudioState, from which the destructor withdraws it.
 */
#include "platform/desktop/desktop_front_end.hpp"

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/input/screen.hpp"
#include "platform/media/audio/audio_state.hpp"

namespace platform::desktop {
namespace {

// What shows where nothing is drawn.
constexpr Color kBackground{0.08f, 0.09f, 0.11f, 1};

}  // namespace

DesktopFrontEnd::DesktopFrontEnd(Runtime& runtime, DesktopSettings settings,
                                 sdk::ads_max::SimulatedMaxSdk* maxAds,
                                 sdk::ads_mobile::SimulatedMobileAds* mobileAds)
    : runtime_(runtime),
      settings_(std::move(settings)),
      session_(settings_),
      window_(settings_),
      events_(window_, runtime.Get<input::Input>(), runtime.Get<input::Screen>(),
              runtime.Get<Engine>()),
      painter_(window_.Renderer()),
      textures_(window_.Renderer()),
      texts_(window_.Renderer(), settings_.fontFile),
      world_(painter_, runtime.Get<Engine>()),
      ui_(painter_, textures_, texts_),
      ads_(painter_, texts_, runtime.Loop(), maxAds, mobileAds) {
  events_.SetClaim(&ads_);
  if (settings_.sound) audio_ = SdlAudioOutput::Open();
  if (audio_) {
    media::AudioState& audio = media::AudioState::Of(runtime_);
    // The device gets the current pause state before the sources can reach it.
    audio_->SetGlobalPause(audio.Paused());
    audio.SetOutput(audio_);
  }
}

DesktopFrontEnd::~DesktopFrontEnd() {
  media::AudioState& audio = media::AudioState::Of(runtime_);
  // Cleared only if it is still this object's output; another one set since then stays.
  if (audio_ && audio.Output() == audio_.get()) audio.SetOutput(nullptr);
}

void DesktopFrontEnd::BeginFrame() { events_.Pump(); }

void DesktopFrontEnd::EndFrame() {
  // While capturing, a minimised window is drawn all the same, so that LastFrame stays current.
  if (events_.Minimised() && !capture_) return;  // nothing to see
  auto activation = runtime_.MakeCurrent();
  painter_.Begin(window_.PixelSize().height, kBackground);
  world_.Draw();
  ui_.Draw();
  const input::Resolution size = window_.PixelSize();
  ads_.Draw(size.width, size.height);
  texts_.EndFrame();
  // Read before Present, because SDL leaves the back buffer undefined once it has been presented.
  if (capture_) lastFrame_ = window_.Read();
  window_.Present();
}

}  // namespace platform::desktop
