/*
 * Offers a random name in the input and, on Done, writes the final name into the pet's data and
 * moves the game on. OnViewReady sets the input's validation and connects the button, BindData
 * shows the suggestion and keeps a copy, and OnDone reads the input back with that copy as its
 * fallback.
 */
#include "game_screens/adoption/naming_bramblet_screen_presenter.hpp"

#include "game_screens/flow/adoption/naming_succeed_state.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"

namespace game_screens::adoption {
namespace {

// The name without the spaces around it; a name of spaces alone is blank.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // For "  Pip " the first letter is at 2 and the last at 4, so 4 - 2 + 1 = 3 characters are kept.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

NamingBrambletScreenPresenter::NamingBrambletScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<flow::GameStateMachine> gameStateMachine,
    std::shared_ptr<game::BrambletDataStateController> brambletDataStateController,
    std::shared_ptr<platform::device::INameGenerator> nameGenerator)
    : TavexBaseScreenPresenter(std::move(signalBus), std::move(logService)),
      gameStateMachine_(std::move(gameStateMachine)),
      brambletDataStateController_(std::move(brambletDataStateController)),
      nameGenerator_(std::move(nameGenerator)) {}

void NamingBrambletScreenPresenter::OnViewReady() {
  TavexBaseScreenPresenter::OnViewReady();
  NamingBrambletScreenView& view = RequireView();
  if (view.txtNameInput) {
    view.txtNameInput->SetCharacterValidation(platform::ui::InputField::CharacterValidation::Name);
  }
  if (view.btnDone) {
    listeners_.Add(
        view.btnDone->OnClick().AddListener(this, &NamingBrambletScreenPresenter::OnDone));
  }
}

platform::Task<> NamingBrambletScreenPresenter::BindData() {
  // Kept apart from the input, whose text the player can change or clear before pressing Done.
  suggestName = nameGenerator_->RandomAnimalName();
  NamingBrambletScreenView& view = RequireView();
  if (view.txtNameInput) view.txtNameInput->SetText(suggestName);
  return platform::CompletedTask();
}

void NamingBrambletScreenPresenter::OnDone() {
  const NamingBrambletScreenView& view = RequireView();
  std::string name = view.txtNameInput ? Trimmed(view.txtNameInput->GetText()) : std::string();
  if (name.empty()) name = suggestName;
  brambletDataStateController_->BrambletData().Name = std::move(name);
  // The name is stored before the transition, so the next state already finds it when it is
  // entered.
  gameStateMachine_->TransitionTo<flow::NamingSucceedState>();
  CloseView();
}

}  // namespace game_screens::adoption
