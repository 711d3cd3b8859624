/*
 * Makes the time scale setting a clip, with its template reflected for loading.
 */
#pragma once

#include "framework/tracks/template_clip.hpp"
#include "framework/tracks/time_scale/time_scale_behaviour.hpp"

namespace framework {

class TimeScaleClip final : public TemplateClip<TimeScaleBehaviour> {};
TEMPLATE_CLIP_FIELDS(TimeScaleClip);

}  // namespace framework
