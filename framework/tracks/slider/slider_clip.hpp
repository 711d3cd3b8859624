/*
 * Makes the slider behaviour's settings a clip whose plays each get a copy.
 */
#pragma once

#include "framework/tracks/slider/slider_behaviour.hpp"
#include "framework/tracks/template_clip.hpp"

namespace framework {

class SliderClip final : public TemplateClip<SliderBehaviour> {};
TEMPLATE_CLIP_FIELDS(SliderClip);

}  // namespace framework
