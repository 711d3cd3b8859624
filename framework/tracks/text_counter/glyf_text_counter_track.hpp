#pragma once

#include "framework/tracks/text_counter/glyf_text_counter_clip.hpp"
#include "framework/tracks/text_counter/glyf_text_counter_mixer_behaviour.hpp"
#include "framework/tracks/track_of.hpp"

namespace framework {

// Bound to a world-space text (platform::ui::TextMesh).
class GlyfTextCounterTrack final
    : public TrackOf<GlyfTextCounterClip, GlyfTextCounterMixerBehaviour> {};

}  // namespace framework
