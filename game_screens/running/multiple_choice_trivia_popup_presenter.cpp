/*
 * Runs a trivia popup from its first question to the result panel and back into the run. BindData
 * resets the panels and the question loop, and PrepareQuestion fills the cells for the loop's
 * current index. A chosen answer arrives in OnSelectedAnswer, which advances the loop and prepares
 * the next question. When the loop reports the end, ShowResult swaps the panels; OnClose leaves
 * for the running state.
 */
#include "game_screens/running/multiple_choice_trivia_popup_presenter.hpp"

#include "game_screens/flow/states/start_running_state.hpp"

namespace game_screens::running {

// questions_ is given the container_ member, not the parameter, which has already been moved from
// at that point.
MultipleChoiceTriviaPopupPresenter::MultipleChoiceTriviaPopupPresenter(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<flow::RunningBrambletMapManager> runningBrambletMapManager,
    std::shared_ptr<flow::GameStateMachine> gameStateMachine,
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<framework::IDependencyContainer> container,
    std::shared_ptr<game::MultipleChoiceTriviaDataBlueprint> triviaData,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adService)
    : TavexBasePopupPresenter(std::move(signalBus), std::move(logService)),
      runningBrambletMapManager_(std::move(runningBrambletMapManager)),
      gameStateMachine_(std::move(gameStateMachine)),
      container_(std::move(container)),
      triviaData_(std::move(triviaData)),
      adService_(std::move(adService)),
      questions_(container_) {}

platform::Task<> MultipleChoiceTriviaPopupPresenter::BindData(
    std::shared_ptr<MultipleChoiceTriviaPopupModel> model) {
  MultipleChoiceTriviaPopupView& view = RequireView();
  triviaId_ = model->TriviaId;
  triviaData_->GetDataById(triviaId_);  // an unknown trivia stops the binding here
  // OnClaim switches the button and the blur off, so a view that is bound again needs them back
  // on.
  if (view.btnClaim) view.btnClaim->GetGameObject().SetActive(true);
  if (view.bgBlur) view.bgBlur->GetGameObject().SetActive(true);
  // Has to precede PrepareQuestion, which reads the loop's current index.
  questions_.Restart(triviaData_->GetTotalQuestion(triviaId_));
  if (view.gameplayCanvas) view.gameplayCanvas->SetActive(true);
  if (view.resultCanvas) view.resultCanvas->SetActive(false);
  PrepareQuestion();
  if (view.btnClaim) {
    // Removing first keeps a second binding of the same view from adding a second listener, which
    // would request two ads for one press.
    view.btnClaim->OnClick().RemoveListener(this, &MultipleChoiceTriviaPopupPresenter::OnClaim);
    view.btnClaim->OnClick().AddListener(this, &MultipleChoiceTriviaPopupPresenter::OnClaim);
  }
  if (view.btnClose) {
    view.btnClose->OnClick().RemoveListener(this, &MultipleChoiceTriviaPopupPresenter::OnClose);
    view.btnClose->OnClick().AddListener(this, &MultipleChoiceTriviaPopupPresenter::OnClose);
  }
  questions_.WatchFinished([this] { ShowResult(); });
  return platform::CompletedTask();
}

void MultipleChoiceTriviaPopupPresenter::PrepareQuestion() {
  MultipleChoiceTriviaPopupView& view = RequireView();
  const int question = questions_.CurrentQuestionIndex();
  questions_.PrepareAnswerCells(
      view.answerItemViews,
      [&](int answer) { return triviaData_->GetAnswer(triviaId_, question, answer); },
      [this](const std::string& text) { OnSelectedAnswer(text); });
  // A finished loop has no question left to look up, so the last title stays.
  if (!questions_.IsFinished() && view.txtTitle) {
    view.txtTitle->SetText(triviaData_->GetQuestionTitle(triviaId_, question));
  }
}

void MultipleChoiceTriviaPopupPresenter::OnSelectedAnswer(const std::string& answer) {
  // Judged before NextQuestion, because the lookup needs the index of the question just answered.
  // The outcome picks the log line only: right or wrong, the loop moves on.
  if (answer == triviaData_->GetCorrectAnswer(triviaId_, questions_.CurrentQuestionIndex())) {
    Logger()->LogWithColor("xqsLog: Correct answer sound!");
  } else {
    Logger()->LogWithColor("xqsLog: Incorrect answer sound!");
  }
  questions_.NextQuestion();
  PrepareQuestion();
}

// Shown once: a check left running would bring the panel back during the closing outro.
void MultipleChoiceTriviaPopupPresenter::ShowResult() {
  MultipleChoiceTriviaPopupView* view = View();
  if (view == nullptr) return;
  if (view->gameplayCanvas) view->gameplayCanvas->SetActive(false);
  if (view->resultCanvas) view->resultCanvas->SetActive(true);
  // The panel shows the answer to question 0, however many were asked; a trivia without questions
  // skips the lookup.
  if (view->correctAnswer && triviaData_->GetTotalQuestion(triviaId_) > 0) {
    view->correctAnswer->SetText(triviaData_->GetCorrectAnswer(triviaId_, 0));
  }
}

void MultipleChoiceTriviaPopupPresenter::OnClaim() {
  // The captured self keeps the presenter alive for as long as the callback is held. The view is
  // fetched again inside, since it may be gone when the ad ends.
  const auto self = shared_from_this();
  adService_->ShowRewardedAd(ClaimPlacement, [this, self] {
    if (MultipleChoiceTriviaPopupView* view = View()) {
      if (view->bgBlur) view->bgBlur->GetGameObject().SetActive(false);
      if (view->btnClaim) view->btnClaim->GetGameObject().SetActive(false);
    }
  });
}

void MultipleChoiceTriviaPopupPresenter::OnClose() {
  if (MultipleChoiceTriviaPopupView* view = View(); view != nullptr && view->resultCanvas) {
    view->resultCanvas->SetActive(false);
  }
  // The events are cleared before the transition, so the next state starts without them.
  runningBrambletMapManager_->CleanUpAllRunningEvent();
  gameStateMachine_->TransitionTo<flow::StartRunningState>();
  CloseView();
}

void MultipleChoiceTriviaPopupPresenter::Dispose() {
  TavexBasePopupPresenter::Dispose();
  questions_.Dispose();
  // Covers a popup that ends without passing through OnClose.
  if (MultipleChoiceTriviaPopupView* view = View(); view != nullptr && view->resultCanvas) {
    view->resultCanvas->SetActive(false);
  }
}

}  // namespace game_screens::running
