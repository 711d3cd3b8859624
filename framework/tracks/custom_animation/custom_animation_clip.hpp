/*
 * Makes the custom-animation settings usable as a sequence clip, adding no members of its own.
 */
#pragma once

#include "framework/tracks/custom_animation/custom_animation_behaviour.hpp"
#include "framework/tracks/template_clip.hpp"

namespace framework {

class CustomAnimationClip final : public TemplateClip<CustomAnimationBehaviour> {};
TEMPLATE_CLIP_FIELDS(CustomAnimationClip);

}  // namespace framework
