#pragma once

#include <memory>

#include "platform/media/audio/audio_output.hpp"

namespace platform::media {

// The engine-wide audio state: the global pause (every source holds its place and output while
// it is on) and the audio output. Main thread only.
class GlobalAudio {
 public:
  static bool Paused() noexcept { return paused_; }
  static void SetPaused(bool paused);

  // Null: silent.
  static IAudioOutput* Output() noexcept { return output_.get(); }
  static void SetOutput(std::shared_ptr<IAudioOutput> output) { output_ = std::move(output); }

 private:
  static inline bool paused_ = false;
  static inline std::shared_ptr<IAudioOutput> output_;
};

}  // namespace platform::media
