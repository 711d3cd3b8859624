#include "game_screens/running/personality_test_trivia_popup_presenter.hpp"

#include <fmt/format.h>

#include "game_screens/flow/states/start_running_state.hpp"
#include "game_screens/running/reveal_fact_popup_presenter.hpp"
#include "platform/core/observable_timers.hpp"

namespace game_screens::running {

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
      triviaData_(std::move(triviaData)) {}

platform::Task<> PersonalityTestTriviaPopupPresenter::BindData(
    std::shared_ptr<PersonalityTestTriviaPopupModel> model) {
  PersonalityTestTriviaPopupView& view = RequireView();
  triviaId_ = model->TriviaId;
  triviaData_->GetDataById(triviaId_);  // an unknown test stops the binding here
  currentQuestionIndex = 0;
  if (view.invisibleBackground && view.invisibleBgHolder) {
    view.invisibleBackground->SetupInvisibleBg(*view.invisibleBgHolder, [this] { OnClose(); });
  }
  PrepareAnswerCells();
  if (view.btnClose) {
    view.btnClose->OnClick().RemoveListener(this, &PersonalityTestTriviaPopupPresenter::OnClose);
    view.btnClose->OnClick().AddListener(this, &PersonalityTestTriviaPopupPresenter::OnClose);
  }
  showResultDispose =
      platform::EveryUpdate().Subscribe([this](const std::int64_t&) { CheckShowResult(); });
  return platform::CompletedTask();
}

bool PersonalityTestTriviaPopupPresenter::IsFinished() const {
  return currentQuestionIndex >= triviaData_->GetTotalQuestion(triviaId_);
}

void PersonalityTestTriviaPopupPresenter::PrepareAnswerCells() {
  for (const auto& cell : answerItemPresenters) cell->Dispose();
  answerItemPresenters.clear();
  if (IsFinished()) return;
  PersonalityTestTriviaPopupView& view = RequireView();
  for (int option = 0; option < TotalAnswer; ++option) {
    if (static_cast<std::size_t>(option) >= view.answerItemViews.size()) break;
    auto cell = container_->Instantiate<AnswerItemPresenter>();
    cell->SetView(view.answerItemViews[static_cast<std::size_t>(option)].Get());
    cell->BindData(
        AnswerItemModel{triviaData_->GetQuestionOption(triviaId_, currentQuestionIndex, option),
                        [this](const std::string& text) { OnSelectedAnswer(text); }});
    answerItemPresenters.push_back(std::move(cell));
  }
  if (view.txtQuestion) {
    view.txtQuestion->SetText(triviaData_->GetQuestionTitle(triviaId_, currentQuestionIndex));
  }
  if (view.txtQuestionIndex) {
    view.txtQuestionIndex->SetText(fmt::format("{0} / {1}", currentQuestionIndex + 1,
                                               triviaData_->GetTotalQuestion(triviaId_)));
  }
}

void PersonalityTestTriviaPopupPresenter::OnSelectedAnswer(const std::string& answer) {
  gameDataStateController_->UpdateTriviaData(
      triviaData_->GetQuestionCriteria(triviaId_, currentQuestionIndex), answer);
  ++currentQuestionIndex;
  PrepareAnswerCells();
}

void PersonalityTestTriviaPopupPresenter::CheckShowResult() {
  if (!IsFinished()) return;
  showResultDispose.reset();
  gameQueueActionContext_->AddScreenToQueueAction<RevealFactPopupPresenter>("", ScreenId());
}

void PersonalityTestTriviaPopupPresenter::OnClose() {
  runningBrambletMapManager_->CleanUpAllRunningEvent();
  gameStateMachine_->TransitionTo<flow::StartRunningState>();
  CloseView();
}

void PersonalityTestTriviaPopupPresenter::Dispose() {
  TavexBasePopupPresenter::Dispose();
  for (const auto& cell : answerItemPresenters) cell->Dispose();
  answerItemPresenters.clear();
  showResultDispose.reset();
}

}  // namespace game_screens::running
