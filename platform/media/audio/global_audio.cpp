/*
 * Switches the global pause, telling the output only when the value really changes.
 */
#include "platform/media/audio/global_audio.hpp"

namespace platform::media {

void GlobalAudio::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (output_) output_->SetGlobalPause(paused);
}

}  // namespace platform::media
