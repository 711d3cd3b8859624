/*
 * Makes the UI text counter's settings a clip; the copies made for plays share its listeners.
 */
#pragma once

#include "framework/tracks/template_clip.hpp"
#include "framework/tracks/ui_text_counter/glyf_ui_text_counter_behaviour.hpp"

namespace framework {

class GlyfUITextCounterClip final : public TemplateClip<GlyfUITextCounterBehaviour> {};
TEMPLATE_CLIP_FIELDS(GlyfUITextCounterClip);

}  // namespace framework
