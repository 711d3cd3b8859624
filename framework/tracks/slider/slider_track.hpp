#pragma once

#include "framework/tracks/slider/slider_clip.hpp"
#include "framework/tracks/slider/slider_mixer_behaviour.hpp"
#include "framework/tracks/track_of.hpp"

namespace framework {

// Bound to a UI slider (platform::ui::Slider).
class SliderTrack final : public TrackOf<SliderClip, SliderMixerBehaviour> {};

}  // namespace framework
