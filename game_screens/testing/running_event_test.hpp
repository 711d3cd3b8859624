#pragma once

#include <memory>
#include <string>

#include "game/data/game_data_state.hpp"
#include "game/signals/player_end_touch_signal.hpp"
#include "game/signals/player_start_touch_signal.hpp"
#include "game_screens/flow/running/running_bramblet_map_manager.hpp"
#include "game_screens/flow/states/evaluate_next_game_state.hpp"
#include "game_screens/running/running_bramblet_screen_presenter.hpp"
#include "game_screens/testing/game_flow_test.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace game_screens::testkit {

// The game's flow at a running event: StartRun(level) enters the run that leads into `level`
// the way the level-complete screen does (step Running, then the state machine's evaluation),
// once the running screen is up, with helpers to hold the screen and to find the screen on top.
class RunningEventTest : public GameFlowTest {
 protected:
  void StartRun(int level, game::GameplayStep step = game::GameplayStep::Running) {
    Resolve<game::GameDataState>()->CurrentGameplayStep = step;
    Resolve<metagame::TavexLevelDataController>()->SelectLevel(level);
    LoadMain();
    Machine().TransitionTo<flow::EvaluateNextGameState>();
    loop.RunUntil([&] { return Map().IsActive(); }, 120);
    RunUntilTop<running::RunningBrambletScreenPresenter>(60);
  }

  flow::RunningBrambletMapManager& Map() {
    return *SceneService<flow::RunningBrambletMapManager>();
  }
  flow::RunningView& Track() { return *SceneService<flow::RunningView>(); }
  float PetZ() { return Track().brambletHolder->GetTransform().Position().z; }

  void Hold() { Bus().Fire(game::PlayerStartTouchSignal{}); }
  void Release() { Bus().Fire(game::PlayerEndTouchSignal{}); }

  // The presenter on top of the screen stack when it is a T, else null.
  template <class T>
  std::shared_ptr<T> Top() {
    auto screens = SceneService<screenflow::IScreenManager>();
    return std::dynamic_pointer_cast<T>(screens->CurrentActiveScreen().Value());
  }
  // Runs until a T is on top (at most `frames`); the T or null.
  template <class T>
  std::shared_ptr<T> RunUntilTop(int frames = 1200) {
    loop.RunUntil([&] { return Top<T>() != nullptr; }, frames);
    return Top<T>();
  }

  static void Click(const platform::Ref<platform::ui::Button>& button) {
    ASSERT_TRUE(button);
    button->OnClick().Invoke();
  }
};

}  // namespace game_screens::testkit
