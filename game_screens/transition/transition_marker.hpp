#pragma once

#include "game_screens/transition/text_transition_model.hpp"
#include "game_screens/transition/transition_type.hpp"
#include "platform/core/reflect.hpp"
#include "platform/media/sequencer/marker.hpp"
#include "platform/media/sequencer/notification.hpp"

namespace game_screens::transition {

// Shows a transition of its kind when the play head passes it; the model is read for the text
// kind only.
class TransitionMarker final : public platform::media::Marker,
                               public platform::media::INotification {
 public:
  game_screens::transition::TransitionType TransitionType() const { return transitionType; }
  const TextTransitionModel& Model() const { return model; }

  game_screens::transition::TransitionType transitionType =
      game_screens::transition::TransitionType::Title;
  TextTransitionModel model;
};
REFLECT(TransitionMarker, transitionType, model);

// Hides the current transition.
class HideTransitionMaker final : public platform::media::Marker,
                                  public platform::media::INotification {};

}  // namespace game_screens::transition
