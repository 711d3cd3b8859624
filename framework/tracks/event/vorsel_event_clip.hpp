#pragma once

#include <memory>

#include "framework/tracks/event/vorsel_event_behaviour.hpp"
#include "framework/tracks/template_clip.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace framework {

// Gives each behaviour it makes the object its track is bound to.
class VorselEventClip final : public TemplateClip<VorselEventBehaviour> {
 public:
  // Set by the track when a director starts playing it.
  platform::Ref<platform::GameObject> TrackTargetObject;

  std::unique_ptr<platform::media::PlayableBehaviour> CreateBehaviour(
      platform::media::Director& /*director*/) const override {
    auto behaviour = std::make_unique<VorselEventBehaviour>(template_);
    behaviour->TargetObject = TrackTargetObject;
    return behaviour;
  }
};
TEMPLATE_CLIP_FIELDS(VorselEventClip);

}  // namespace framework
