#pragma once

#include <memory>

#include "platform/media/audio/audio_state.hpp"

namespace platform::media {

// The audio state of Runtime::Current() (see AudioState), for callers without a runtime at hand.
// Throws std::logic_error when no runtime is current. Main thread only.
class GlobalAudio {
 public:
  GlobalAudio() = delete;

  static bool Paused() { return State().Paused(); }
  static void SetPaused(bool paused) { State().SetPaused(paused); }
  static IAudioOutput* Output() { return State().Output(); }
  static void SetOutput(std::shared_ptr<IAudioOutput> output) {
    State().SetOutput(std::move(output));
  }

 private:
  static AudioState& State() { return AudioState::Of(Runtime::Current()); }
};

}  // namespace platform::media
