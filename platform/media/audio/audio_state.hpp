#pragma once

#include <memory>

#include "platform/core/runtime.hpp"
#include "platform/media/audio/audio_output.hpp"

namespace platform::media {

// A runtime's audio state: the global pause (every source holds its place and output while it
// is on) and the audio output. Main thread only.
class AudioState {
 public:
  // The state of `runtime`, made on first use.
  static AudioState& Of(Runtime& runtime) { return runtime.State<AudioState>(); }

  bool Paused() const noexcept { return paused_; }
  void SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (output_) output_->SetGlobalPause(paused);
  }

  // Null: silent.
  IAudioOutput* Output() const noexcept { return output_.get(); }
  void SetOutput(std::shared_ptr<IAudioOutput> output) { output_ = std::move(output); }

 private:
  bool paused_ = false;
  std::shared_ptr<IAudioOutput> output_;
};

}  // namespace platform::media
