/*
 * Walks the player through a personality test one question at a time, storing each answer before
 * showing the next. BindData sets the test id and restarts the question loop, then PrepareQuestion
 * fills the cells; a chosen cell comes back through OnSelectedAnswer, which advances the loop and
 * calls PrepareQuestion again. When the loop reports its end, QueueReveal asks for the reveal
 * popup. PrepareQuestion reads both triviaId_ and the loop's index, so both must be set before it
 * runs.
 */
#include "game_screens/running/personality_test_trivia_popup_presenter.hpp"

#include <fmt/format.h>

#include "game_screens/flow/states/start_running_state.hpp"
#include "game_screens/running/reveal_fact_popup_presenter.hpp"

namespace game_screens::running {

// questions_ is built from the member container_, since the parameter of that name has been moved
// from by then; this works only while container_ is declared before questions_.
PersonalityTestTriviaPopupPresenter::PersonalityTestTriviaPopupPresenter(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<flow::RunningBrambletMapManager> runningBrambletMapManager,
    std::shared_ptr<flow::GameStateMachine> gameStateMachine,
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<game::GameDataStateController> gameDataStateController,
    std::shared_ptr<screenflow::GameQueueActionContext> gameQueueActionContext,
    std::shared_ptr<framework::IDependencyContainer> container,
    std::shared_ptr<game::PersonalityTestTriviaDataBlueprint> triviaData)
    : TavexBasePopupPresenter(std::move(signalBus), std::move(logService)),
      runningBrambletMapManager_(std::move(runningBrambletMapManager)),
      gameStateMachine_(std::move(gameStateMachine)),
      gameDataStateController_(std::move(gameDataStateController)),
      gameQueueActionContext_(std::move(gameQueueActionContext)),
      container_(std::move(container)),
      triviaData_(std::move(triviaData)),
      questions_(container_) {}

platform::Task<> PersonalityTestTriviaPopupPresenter::BindData(
    std::shared_ptr<PersonalityTestTriviaPopupModel> model) {
  PersonalityTestTriviaPopupView& view = RequireView();
  triviaId_ = model->TriviaId;
  triviaData_->GetDataById(triviaId_);  // an unknown test stops the binding here
  questions_.Restart(triviaData_->GetTotalQuestion(triviaId_));
  if (view.invisibleBackground && view.invisibleBgHolder) {
    view.invisibleBackground->SetupInvisibleBg(*view.invisibleBgHolder, [this] { OnClose(); });
  }
  PrepareQuestion();
  if (view.btnClose) {
    // Removing first keeps a single listener when BindData runs again on the same view, so one
    // click closes once.
    view.btnClose->OnClick().RemoveListener(this, &PersonalityTestTriviaPopupPresenter::OnClose);
    view.btnClose->OnClick().AddListener(this, &PersonalityTestTriviaPopupPresenter::OnClose);
  }
  questions_.WatchFinished([this] { QueueReveal(); });
  return platform::CompletedTask();
}

void PersonalityTestTriviaPopupPresenter::PrepareQuestion() {
  PersonalityTestTriviaPopupView& view = RequireView();
  const int question = questions_.CurrentQuestionIndex();
  questions_.PrepareAnswerCells(
      view.answerItemViews,
      [&](int option) { return triviaData_->GetQuestionOption(triviaId_, question, option); },
      [this](const std::string& text) { OnSelectedAnswer(text); });
  // After the last answer the cells have had their pass, but the title lookup is skipped because
  // no question is left to show.
  if (questions_.IsFinished()) return;
  if (view.txtQuestion) {
    view.txtQuestion->SetText(triviaData_->GetQuestionTitle(triviaId_, question));
  }
  if (view.txtQuestionIndex) {
    view.txtQuestionIndex->SetText(
        fmt::format("{0} / {1}", question + 1, triviaData_->GetTotalQuestion(triviaId_)));
  }
}

void PersonalityTestTriviaPopupPresenter::OnSelectedAnswer(const std::string& answer) {
  // Stored before NextQuestion, because the criteria are looked up by the index of the question
  // just answered.
  gameDataStateController_->UpdateTriviaData(
      triviaData_->GetQuestionCriteria(triviaId_, questions_.CurrentQuestionIndex()), answer);
  questions_.NextQuestion();
  PrepareQuestion();
}

// Only queues the next popup and leaves this one open; closing is left to OnClose or to the reveal
// popup, whose Close shuts every screen.
void PersonalityTestTriviaPopupPresenter::QueueReveal() {
  gameQueueActionContext_->AddScreenToQueueAction<RevealFactPopupPresenter>("", ScreenId());
}

void PersonalityTestTriviaPopupPresenter::OnClose() {
  runningBrambletMapManager_->CleanUpAllRunningEvent();
  gameStateMachine_->TransitionTo<flow::StartRunningState>();
  CloseView();
}

void PersonalityTestTriviaPopupPresenter::Dispose() {
  TavexBasePopupPresenter::Dispose();
  questions_.Dispose();
}

}  // namespace game_screens::running
