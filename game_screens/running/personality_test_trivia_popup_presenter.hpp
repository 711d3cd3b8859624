/*
 * Ties a personality test's table, its question loop and the player's stored answers to one popup.
 * BindData takes the test from the model and starts the loop; from then on taps drive the private
 * handlers until the loop finishes or the player closes. The services are shared with the rest of
 * the game, while the test id and the loop belong to this presenter and are set anew by each
 * binding.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/di/i_dependency_container.hpp"
#include "game/blueprints/personality_test_trivia_data_blueprint.hpp"
#include "game/data/game_data_state_controller.hpp"
#include "game_screens/flow/running/running_bramblet_map_manager.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/running/personality_test_trivia_popup_model.hpp"
#include "game_screens/running/personality_test_trivia_popup_view.hpp"
#include "game_screens/running/trivia_question_loop.hpp"
#include "metagame/presenters/tavex_base_popup_presenter.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/queue/game_queue_action_context.hpp"
#include "screenflow/views/popup_info_attribute.hpp"

namespace game_screens::running {

// A checkpoint's personality test: each question with its three options in turn, every answer
// stored in the game record under its question's criteria; after the last one the reveal popup
// is queued over it. Close, at any point, cleans the checkpoints off the track and resumes the
// run.
class PersonalityTestTriviaPopupPresenter final
    : public metagame::TavexBasePopupPresenter<PersonalityTestTriviaPopupView,
                                               PersonalityTestTriviaPopupModel> {
 public:
  static constexpr screenflow::PopupInfoAttribute kScreenInfo{"PersonalityTestTriviaPopupView",
                                                              true, true, false};

  using Dependencies =
      platform::di::Deps<framework::SignalBus, flow::RunningBrambletMapManager,
                         flow::GameStateMachine, framework::ILogService,
                         game::GameDataStateController, screenflow::GameQueueActionContext,
                         framework::IDependencyContainer, game::PersonalityTestTriviaDataBlueprint>;

  // The parameters stand in the same order as the types in Dependencies; keep the two lists in
  // step when a service is added.
  PersonalityTestTriviaPopupPresenter(
      std::shared_ptr<framework::SignalBus> signalBus,
      std::shared_ptr<flow::RunningBrambletMapManager> runningBrambletMapManager,
      std::shared_ptr<flow::GameStateMachine> gameStateMachine,
      std::shared_ptr<framework::ILogService> logService,
      std::shared_ptr<game::GameDataStateController> gameDataStateController,
      std::shared_ptr<screenflow::GameQueueActionContext> gameQueueActionContext,
      std::shared_ptr<framework::IDependencyContainer> container,
      std::shared_ptr<game::PersonalityTestTriviaDataBlueprint> triviaData);

  // Does its work before returning and hands back a completed task, so the first question is
  // already on the view by then.
  platform::Task<> BindData(std::shared_ptr<PersonalityTestTriviaPopupModel> model) override;
  void Dispose() override;

 private:
  // Draws whatever question the loop currently points at; called once on binding and again after
  // each answer.
  void PrepareQuestion();
  void OnSelectedAnswer(const std::string& answer);
  void QueueReveal();
  // Shared by the Close button and the tap on the background, so both leave the popup in the same
  // way.
  void OnClose();

  std::shared_ptr<flow::RunningBrambletMapManager> runningBrambletMapManager_;
  std::shared_ptr<flow::GameStateMachine> gameStateMachine_;
  std::shared_ptr<game::GameDataStateController> gameDataStateController_;
  std::shared_ptr<screenflow::GameQueueActionContext> gameQueueActionContext_;
  // Must stay declared above questions_, which is constructed from it.
  std::shared_ptr<framework::IDependencyContainer> container_;
  std::shared_ptr<game::PersonalityTestTriviaDataBlueprint> triviaData_;

  // Key for every lookup in triviaData_; set from the model at the start of BindData.
  std::string triviaId_;
  TriviaQuestionLoop questions_;
};

}  // namespace game_screens::running
