#pragma once

#include "framework/tracks/marker/marker_clip.hpp"
#include "framework/tracks/marker/marker_mixer_behaviour.hpp"
#include "framework/tracks/track_of.hpp"

namespace framework {

// Bound to nothing; its clips mark spans of the sequence for its authors.
class MarkerTrack final : public TrackOf<MarkerClip, MarkerMixerBehaviour> {};

}  // namespace framework
