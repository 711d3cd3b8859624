#pragma once

#include "framework/tracks/time_scale/time_scale_clip.hpp"
#include "framework/tracks/time_scale/time_scale_mixer_behaviour.hpp"
#include "framework/tracks/track_of.hpp"

namespace framework {

// Bound to nothing.
class TimeScaleTrack final : public TrackOf<TimeScaleClip, TimeScaleMixerBehaviour> {};

}  // namespace framework
