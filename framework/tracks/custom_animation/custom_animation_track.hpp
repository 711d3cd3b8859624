#pragma once

#include "framework/tracks/custom_animation/custom_animation_clip.hpp"
#include "framework/tracks/custom_animation/custom_animation_mixer_behaviour.hpp"
#include "framework/tracks/track_of.hpp"

namespace framework {

// Bound to a legacy animation component (platform::media::Animation).
class CustomAnimationTrack final
    : public TrackOf<CustomAnimationClip, CustomAnimationMixerBehaviour> {};

}  // namespace framework
