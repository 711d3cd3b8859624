/*
 * Declares the presenter that takes one checkpoint trivia from binding to closing. BindData picks
 * the trivia by id and connects the buttons; after that the private handlers are driven by
 * presses, the question loop and the ad service. Titles and answers are read from the shared data
 * table when needed, so the presenter's own state is just the trivia's id and the loop's progress.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/di/i_dependency_container.hpp"
#include "game/blueprints/multiple_choice_trivia_data_blueprint.hpp"
#include "game_screens/flow/running/running_bramblet_map_manager.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/running/multiple_choice_trivia_popup_model.hpp"
#include "game_screens/running/multiple_choice_trivia_popup_view.hpp"
#include "game_screens/running/trivia_question_loop.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/presenters/tavex_base_popup_presenter.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/views/popup_info_attribute.hpp"

namespace game_screens::running {

// A checkpoint's multiple-choice trivia: each question with its three answers in turn (the
// answer compared exactly with the table's), then the result panel with a Claim behind a
// rewarded ad. Close, at any point, cleans the checkpoints off the track and resumes the run.
class MultipleChoiceTriviaPopupPresenter final
    : public metagame::TavexBasePopupPresenter<MultipleChoiceTriviaPopupView,
                                               MultipleChoiceTriviaPopupModel> {
 public:
  static constexpr screenflow::PopupInfoAttribute kScreenInfo{"MultipleChoiceTriviaPopupView", true,
                                                              true, false};
  // The placement name OnClaim passes along with its request for a rewarded ad.
  static constexpr const char* ClaimPlacement = "BtnClaimReward";

  using Dependencies =
      platform::di::Deps<framework::SignalBus, flow::RunningBrambletMapManager,
                         flow::GameStateMachine, framework::ILogService,
                         framework::IDependencyContainer, game::MultipleChoiceTriviaDataBlueprint,
                         metagame::TavexAdServiceWrapper>;

  // The parameters match the types in Dependencies one for one and in the same order, so change
  // both together.
  MultipleChoiceTriviaPopupPresenter(
      std::shared_ptr<framework::SignalBus> signalBus,
      std::shared_ptr<flow::RunningBrambletMapManager> runningBrambletMapManager,
      std::shared_ptr<flow::GameStateMachine> gameStateMachine,
      std::shared_ptr<framework::ILogService> logService,
      std::shared_ptr<framework::IDependencyContainer> container,
      std::shared_ptr<game::MultipleChoiceTriviaDataBlueprint> triviaData,
      std::shared_ptr<metagame::TavexAdServiceWrapper> adService);

  // Does its work before returning an already completed task. The model must not be null, as its
  // id is read unchecked, and an unknown id stops the binding before any panel changes.
  platform::Task<> BindData(std::shared_ptr<MultipleChoiceTriviaPopupModel> model) override;
  void Dispose() override;

  int CurrentQuestionIndex() const noexcept { return questions_.CurrentQuestionIndex(); }

 private:
  // Runs once on binding and again after each answer, the last one included.
  void PrepareQuestion();
  void OnSelectedAnswer(const std::string& answer);
  void ShowResult();
  // Claim stays visible until the ad service calls back; the press alone hides nothing.
  void OnClaim();
  void OnClose();

  std::shared_ptr<flow::RunningBrambletMapManager> runningBrambletMapManager_;
  std::shared_ptr<flow::GameStateMachine> gameStateMachine_;
  std::shared_ptr<framework::IDependencyContainer> container_;
  std::shared_ptr<game::MultipleChoiceTriviaDataBlueprint> triviaData_;
  std::shared_ptr<metagame::TavexAdServiceWrapper> adService_;

  // Set by BindData ahead of the first lookup and kept for the later handlers, because the model
  // itself is not stored.
  std::string triviaId_;
  // Must stay declared after container_: members are initialised in declaration order and this one
  // is built from it.
  TriviaQuestionLoop questions_;
};

}  // namespace game_screens::running
