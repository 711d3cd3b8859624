/*
 * Turns notifications from a playing sequence into calls on the transition manager. OnNotify tells
 * the two marker classes apart by dynamic cast and passes over other notifications, and the kind
 * carried by a show marker picks the presenter type. Awake has to run first, because it resolves
 * the manager that the later calls dereference. The manager's tasks are forgotten, so playback
 * goes on while a transition runs.
 */
#include "game_screens/transition/transition_receiver.hpp"

#include <stdexcept>

#include "framework/di/di_extensions.hpp"
#include "game_screens/transition/simple_transition_presenter.hpp"
#include "game_screens/transition/text_transition_presenter.hpp"
#include "game_screens/transition/title_transition_presenter.hpp"

namespace game_screens::transition {

void TransitionReceiver::Awake() {
  transitionManager_ =
      framework::DIExtensions::GetCurrentContainer()->Resolve<ITransitionManager>();
}

void TransitionReceiver::OnNotify(const platform::media::Playable& /*origin*/,
                                  const platform::media::INotification& notification,
                                  platform::Object* /*context*/) {
  if (const auto* marker = dynamic_cast<const TransitionMarker*>(&notification)) {
    ShowTransition(*marker, marker->TransitionType());
  } else if (dynamic_cast<const HideTransitionMaker*>(&notification) != nullptr) {
    HideTransition();
  }
}

void TransitionReceiver::ShowTransition(const TransitionMarker& marker,
                                        TransitionType transitionType) {
  // The cases return from inside the switch, so a value such as 3 cast to the enum falls past them
  // to the throw.
  switch (transitionType) {
    case TransitionType::Simple:
      transitionManager_->ShowTransition<SimpleTransitionPresenter>().Forget();
      return;
    case TransitionType::Text:
      transitionManager_->ShowTransition<TextTransitionPresenter>(marker.Model()).Forget();
      return;
    case TransitionType::Title:
      transitionManager_->ShowTransition<TitleTransitionPresenter>().Forget();
      return;
  }
  throw std::out_of_range(
      "Specified argument was out of the range of valid values. (Parameter "
      "'transitionType')");
}

void TransitionReceiver::HideTransition() { transitionManager_->HideTransition().Forget(); }

}  // namespace game_screens::transition
