/*
 * Pairs the marker behaviour with the shared template clip and reflects its template.
 */
#pragma once

#include "framework/tracks/marker/marker_behaviour.hpp"
#include "framework/tracks/template_clip.hpp"

namespace framework {

class MarkerClip final : public TemplateClip<MarkerBehaviour> {};
TEMPLATE_CLIP_FIELDS(MarkerClip);

}  // namespace framework
