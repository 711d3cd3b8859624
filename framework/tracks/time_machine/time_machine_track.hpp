#pragma once

#include <memory>

#include "framework/tracks/time_machine/time_machine_clip.hpp"
#include "platform/media/sequencer/track.hpp"

namespace framework {

// Bound to nothing. When a director starts playing it, names its clips after what they do
// ("● " + label, "↩ " + time, "↩︎  " + marker, "||") and records each marker label's start.
class TimeMachineTrack final : public platform::media::Track {
 public:
  using ClipType = TimeMachineClip;

  std::unique_ptr<platform::media::PlayableBehaviour> CreateTrackMixer(
      platform::media::Director& director, int inputCount) override;
};

}  // namespace framework
