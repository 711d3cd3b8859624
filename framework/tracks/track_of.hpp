#pragma once

#include <memory>

#include "platform/media/sequencer/director.hpp"
#include "platform/media/sequencer/track.hpp"

namespace framework {

// A track of Clip clips whose mixer is a plain Mixer.
template <class Clip, class Mixer>
class TrackOf : public platform::media::Track {
 public:
  using ClipType = Clip;

  std::unique_ptr<platform::media::PlayableBehaviour> CreateTrackMixer(
      platform::media::Director& /*director*/, int /*inputCount*/) override {
    return std::make_unique<Mixer>();
  }
};

}  // namespace framework
