#pragma once

#include <memory>
#include <string>

#include "game/data/bramblet_data_state_controller.hpp"
#include "game/data/game_data_state.hpp"
#include "game_screens/testing/game_flow_test.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/canvas_group.hpp"

namespace game_screens::testkit {

// The game's flow with helpers to find a screen's view and press its buttons.
class RoadTest : public GameFlowTest {
 protected:
  void SavedStep(game::GameplayStep step) {
    Resolve<game::GameDataState>()->CurrentGameplayStep = step;
  }
  game::GameplayStep CurrentStep() const {
    return project->Container()->Resolve<game::GameDataState>()->CurrentGameplayStep;
  }
  game::BrambletData& Pet() { return Resolve<game::BrambletDataStateController>()->BrambletData(); }
  // The shown view of class V (open and fully visible), or null.
  template <class V>
  V* Shown() {
    for (V* view : engine.FindObjectsOfType<V>()) {
      const auto* group = view->GetGameObject().template GetComponent<platform::ui::CanvasGroup>();
      if (view->IsReadyToUse() && group != nullptr && group->Alpha() == 1.0f) return view;
    }
    return nullptr;
  }
  // Frames until the view V shows (at most 10 s of game time); the view.
  template <class V>
  V& WaitFor() {
    loop.RunUntil([this] { return Shown<V>() != nullptr; }, 600);
    V* view = Shown<V>();
    EXPECT_NE(view, nullptr) << platform::TypeName<V>() << " never showed";
    if (view == nullptr) throw std::runtime_error("no view");
    return *view;
  }
  bool WaitForState(const std::string& state, int frames = 600) {
    loop.RunUntil([&] { return CurrentState() == state; }, frames);
    return CurrentState() == state;
  }
  static void Press(const platform::Ref<platform::ui::Button>& button) {
    ASSERT_TRUE(button);
    button->OnClick().Invoke();
  }
};

}  // namespace game_screens::testkit
