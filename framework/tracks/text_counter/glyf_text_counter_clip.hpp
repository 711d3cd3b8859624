/*
 * Makes the world text counter's settings a clip, with its template reflected for loading.
 */
#pragma once

#include "framework/tracks/template_clip.hpp"
#include "framework/tracks/text_counter/glyf_text_counter_behaviour.hpp"

namespace framework {

class GlyfTextCounterClip final : public TemplateClip<GlyfTextCounterBehaviour> {};
TEMPLATE_CLIP_FIELDS(GlyfTextCounterClip);

}  // namespace framework
