#pragma once

#include <memory>

#include "framework/tracks/event/vorsel_event_clip.hpp"
#include "platform/media/sequencer/track.hpp"

namespace framework {

// Bound to a scene object (a game object, or a component standing for its object), which it
// hands to its clips when a director starts playing it.
class VorselEventTrack final : public platform::media::Track {
 public:
  using ClipType = VorselEventClip;

  std::unique_ptr<platform::media::PlayableBehaviour> CreateTrackMixer(
      platform::media::Director& director, int inputCount) override;
};

}  // namespace framework
