#pragma once

#include <memory>

#include "game_screens/transition/i_transition_manager.hpp"
#include "game_screens/transition/transition_marker.hpp"
#include "platform/engine/component.hpp"
#include "platform/media/sequencer/bound_track.hpp"
#include "platform/media/sequencer/notification_receiver.hpp"

namespace game_screens::transition {

// Turns the transition markers of the tracks bound to it into shows and hides, without waiting
// for them.
class TransitionReceiver : public platform::Component,
                           public platform::media::INotificationReceiver {
 public:
  void Awake() override;
  void OnNotify(const platform::media::Playable& origin,
                const platform::media::INotification& notification,
                platform::Object* context) override;

  // A kind outside the three throws std::out_of_range.
  void ShowTransition(const TransitionMarker& marker, TransitionType transitionType);
  void HideTransition();

 private:
  std::shared_ptr<ITransitionManager> transitionManager_;
};

// A track of transition markers, bound to a TransitionReceiver.
class TransitionTracker final : public platform::media::BoundTrack<TransitionReceiver> {};

}  // namespace game_screens::transition
