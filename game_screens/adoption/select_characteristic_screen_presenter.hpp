/*
 * Declares the presenter that turns one of four buttons into a stored text and a state change. It
 * shares the pet's record and the state machine with the rest of the game through injected
 * pointers. The view has to be ready before clicks can arrive, since the listeners are added in
 * OnViewReady().
 */
#pragma once

#include <memory>
#include <string_view>

#include "game/data/bramblet_data_state_controller.hpp"
#include "game_screens/adoption/select_characteristic_screen_view.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "platform/core/composite_disposable.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace game_screens::flow {
// A forward declaration is enough for the shared pointer here; the source file includes the full
// type to call TransitionTo().
class GameStateMachine;
}

namespace game_screens::adoption {

// The characteristic choice: each button stores its characteristic in the pet's record, closes
// the screen and plays the chosen characteristic's sequence.
class SelectCharacteristicScreenPresenter final
    : public metagame::TavexBaseScreenPresenter<SelectCharacteristicScreenView> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"SelectCharacteristicScreenView"};
  // These texts go into the record exactly as written, so editing one changes the stored value as
  // well.
  static constexpr std::string_view Lovely = "Lovely & Caring";
  static constexpr std::string_view Naughty = "Loyal & Naughty";
  static constexpr std::string_view Angry = "Angry & Loyal";
  static constexpr std::string_view Exotic = "Exotic & Brave";

  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, flow::GameStateMachine,
                         game::BrambletDataStateController>;

  SelectCharacteristicScreenPresenter(
      std::shared_ptr<framework::SignalBus> signalBus,
      std::shared_ptr<framework::ILogService> logService,
      std::shared_ptr<flow::GameStateMachine> gameStateMachine,
      std::shared_ptr<game::BrambletDataStateController> brambletDataStateController);

  // The screen shows nothing that depends on data, so a finished task is returned at once.
  platform::Task<> BindData() override { return platform::CompletedTask(); }

 protected:
  void OnViewReady() override;

 private:
  void Choose(std::string_view characteristic);

  std::shared_ptr<flow::GameStateMachine> gameStateMachine_;
  std::shared_ptr<game::BrambletDataStateController> brambletDataStateController_;
  platform::CompositeDisposable listeners_;
};

}  // namespace game_screens::adoption
