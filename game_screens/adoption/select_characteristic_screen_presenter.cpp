/*
 * Connects the four buttons of the view to one handler. OnViewReady() gives each button a listener
 * that carries its own text, and a click hands that text to Choose(), which ends this screen and
 * moves the state machine on. The listeners are kept in one container of the presenter.
 */
#include "game_screens/adoption/select_characteristic_screen_presenter.hpp"

#include "game_screens/flow/adoption/selected_characteristic_state.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"

namespace game_screens::adoption {

SelectCharacteristicScreenPresenter::SelectCharacteristicScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<flow::GameStateMachine> gameStateMachine,
    std::shared_ptr<game::BrambletDataStateController> brambletDataStateController)
    : TavexBaseScreenPresenter(std::move(signalBus), std::move(logService)),
      gameStateMachine_(std::move(gameStateMachine)),
      brambletDataStateController_(std::move(brambletDataStateController)) {}

void SelectCharacteristicScreenPresenter::OnViewReady() {
  TavexBaseScreenPresenter::OnViewReady();
  SelectCharacteristicScreenView& view = RequireView();
  // The lambda keeps a view of the text, not a copy, beyond this call. That works because the four
  // texts are static constants.
  const auto bind = [this](const platform::Ref<platform::ui::Button>& button,
                           std::string_view characteristic) {
    if (!button) return;
    listeners_.Add(
        button->OnClick().AddListener(this, [this, characteristic] { Choose(characteristic); }));
  };
  bind(view.btnLovely, Lovely);
  bind(view.btnNaughty, Naughty);
  bind(view.btnAngry, Angry);
  bind(view.btnExotic, Exotic);
}

void SelectCharacteristicScreenPresenter::Choose(std::string_view characteristic) {
  // Written before the transition, so that code run by the next state already finds the choice.
  brambletDataStateController_->BrambletData().Characteristic = std::string(characteristic);
  CloseView();
  gameStateMachine_->TransitionTo<flow::SelectedCharacteristicState>();
}

}  // namespace game_screens::adoption
