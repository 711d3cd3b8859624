#pragma once

#include "framework/tracks/track_of.hpp"
#include "framework/tracks/ui_text_counter/glyf_ui_text_counter_clip.hpp"
#include "framework/tracks/ui_text_counter/glyf_ui_text_counter_mixer_behaviour.hpp"

namespace framework {

// Bound to a UI text (platform::ui::Text).
class GlyfUITextCounterTrack final
    : public TrackOf<GlyfUITextCounterClip, GlyfUITextCounterMixerBehaviour> {};

}  // namespace framework
