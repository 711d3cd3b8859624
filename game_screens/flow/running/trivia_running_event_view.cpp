/*
 * Runs a checkpoint's opening as a task of its own. Execute starts it without waiting, so the
 * run's update goes on, and the task later picks one of three popups by trivia type.
 */
#include "game_screens/flow/running/trivia_running_event_view.hpp"

#include <stdexcept>

#include "game_screens/running/multiple_choice_trivia_popup_presenter.hpp"
#include "game_screens/running/personality_test_trivia_popup_presenter.hpp"
#include "game_screens/running/reveal_fact_popup_presenter.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/core/cancellation.hpp"

namespace game_screens::flow {

void TriviaRunningEventView::Execute() { ExecuteAsync().Forget(); }

platform::Task<> TriviaRunningEventView::ExecuteAsync() {
  if (animator) animator->SetTrigger(IsOpen);
  try {
    // The token is tied to this component's destruction, which ends the wait early through the
    // exception caught below.
    co_await platform::Delay(2.0, platform::DelayType::DeltaTime, GetCancellationTokenOnDestroy());
  } catch (const platform::OperationCanceledException&) {
    co_return;  // cleaned off the track meanwhile
  }
  // Locals of the coroutine keep the manager and the id alive while a popup is opening, even if
  // this component is destroyed meanwhile.
  const std::shared_ptr<screenflow::IScreenManager> screens = screenManager_;
  const std::string id = triviaId;
  switch (triviaType) {
    case game::TriviaType::MultipleChoice:
      co_await screens->OpenScreen<running::MultipleChoiceTriviaPopupPresenter>(
          std::make_shared<running::MultipleChoiceTriviaPopupModel>(id));
      break;
    case game::TriviaType::Personality:
      co_await screens->OpenScreen<running::PersonalityTestTriviaPopupPresenter>(
          std::make_shared<running::PersonalityTestTriviaPopupModel>(id));
      break;
    case game::TriviaType::Reveal:
      co_await screens->OpenScreen<running::RevealFactPopupPresenter>(
          std::make_shared<running::RevealGiftModel>(id));
      break;
    default:
      // A type without a popup fails the task here, after the opening and the wait.
      throw std::out_of_range("triviaType");
  }
}

}  // namespace game_screens::flow
