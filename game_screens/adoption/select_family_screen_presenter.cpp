/*
 * Fills the family screen with names and turns a click into a family number and a next state.
 * BindData() writes the two labels, and OnViewReady() connects each button to its own handler.
 * Both handlers close the view and store the number before they change state, but they lead to
 * different states.
 */
#include "game_screens/adoption/select_family_screen_presenter.hpp"

#include "game_screens/flow/adoption/loop_naming_bramblet_state.hpp"
#include "game_screens/flow/adoption/selected_family_right_state.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"

namespace game_screens::adoption {

SelectFamilyScreenPresenter::SelectFamilyScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<flow::GameStateMachine> gameStateMachine,
    std::shared_ptr<game::BrambletDataStateController> brambletDataStateController,
    std::shared_ptr<platform::device::INameGenerator> nameGenerator)
    : TavexBaseScreenPresenter(std::move(signalBus), std::move(logService)),
      gameStateMachine_(std::move(gameStateMachine)),
      brambletDataStateController_(std::move(brambletDataStateController)),
      nameGenerator_(std::move(nameGenerator)) {}

platform::Task<> SelectFamilyScreenPresenter::BindData() {
  SelectFamilyScreenView& view = RequireView();
  // The names go only to the labels; the family record gets a number, not the name. A label that
  // is not set is skipped, and no name is drawn for it.
  if (view.txtFamilyLeft) view.txtFamilyLeft->SetText(nameGenerator_->RandomFirstName());
  if (view.txtFamilyRight) view.txtFamilyRight->SetText(nameGenerator_->RandomFirstName());
  return platform::CompletedTask();
}

void SelectFamilyScreenPresenter::OnViewReady() {
  TavexBaseScreenPresenter::OnViewReady();
  SelectFamilyScreenView& view = RequireView();
  if (view.btnFamilyLeft) {
    listeners_.Add(view.btnFamilyLeft->OnClick().AddListener(
        this, &SelectFamilyScreenPresenter::OnFamilyLeft));
  }
  if (view.btnFamilyRight) {
    listeners_.Add(view.btnFamilyRight->OnClick().AddListener(
        this, &SelectFamilyScreenPresenter::OnFamilyRight));
  }
}

void SelectFamilyScreenPresenter::OnFamilyLeft() {
  CloseView();
  // The left family is stored as 1 and the right one as 2, before the transition, so the next
  // state can read it.
  brambletDataStateController_->FamilyData().FamilyIndex = 1;
  gameStateMachine_->TransitionTo<flow::LoopNamingBrambletState>();
}

void SelectFamilyScreenPresenter::OnFamilyRight() {
  CloseView();
  brambletDataStateController_->FamilyData().FamilyIndex = 2;
  gameStateMachine_->TransitionTo<flow::SelectedFamilyRightState>();
}

}  // namespace game_screens::adoption
