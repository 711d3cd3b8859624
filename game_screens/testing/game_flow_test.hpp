#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "framework/audio/sound_setting.hpp"
#include "framework/data/handle_local_user_data_services.hpp"
#include "framework/data/user_data_loaded_signal.hpp"
#include "framework/di/reflection_extensions.hpp"
#include "game/blueprints/gift_data_blue_print.hpp"
#include "game/blueprints/level_data_blueprint.hpp"
#include "game/blueprints/misc_param_blueprint.hpp"
#include "game/blueprints/multiple_choice_trivia_data_blueprint.hpp"
#include "game/blueprints/personality_test_trivia_data_blueprint.hpp"
#include "game/data/game_records.hpp"
#include "game/signals/game_signals_kovix.hpp"
#include "game_screens/flow/running/running_bramblet_map_manager.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/flow/states/next_game_state_handler.hpp"
#include "game_screens/testing/game_screens_test.hpp"
#include "metagame/controllers/tavex_controllers.hpp"
#include "metagame/data/tavex_records.hpp"
#include "metagame/installer/tavex_local_data_kovix.hpp"
#include "metagame/installer/tavex_signal_kovix.hpp"
#include "metagame/internet/internet_service.hpp"
#include "metagame/testing/meta_core_scope.hpp"
#include "metagame/testing/recording_ad_policy.hpp"
#include "platform/core/random.hpp"
#include "platform/input/input.hpp"
#include "platform/input/screen.hpp"
#include "services/testing/recording_analytics.hpp"
#include "tables/loading/load_blueprint_data_succeed_signal.hpp"

namespace game_screens::testkit {

// The game's flow over its content: the meta-game's records and controllers with the game's
// records in the project scope, the game's tables, a recording ad policy and recorded analytics,
// and the main scene as authored (content/Scenes/1.MainScene.json). LoadMain() builds the scene
// (its scope enters the first game state).
class GameFlowTest : public GameScreensTest {
 protected:
  GameFlowTest();

  std::string ContentText(const std::string& path) const;
  // Loads the main scene with the records as they are now.
  void LoadMain();
  platform::Json MainSceneFile();
  // Which of the five contexts show, in their order.
  std::string Contexts();

  template <class T>
  std::shared_ptr<T> SceneService() {
    return framework::DIExtensions::GetCurrentContainer()->Resolve<T>();
  }
  flow::GameStateMachine& Machine() { return *SceneService<flow::GameStateMachine>(); }
  std::string CurrentState() {
    auto* state = Machine().CurrentState();
    return state == nullptr ? "none" : std::string(state->StateClassName());
  }

  struct Platform {
    std::shared_ptr<platform::SeededRandom> random = std::make_shared<platform::SeededRandom>(7);
    std::shared_ptr<platform::ManualSystemClock> clock =
        std::make_shared<platform::ManualSystemClock>();
    std::shared_ptr<services::testing::MemoryPlayerPrefs> prefs =
        std::make_shared<services::testing::MemoryPlayerPrefs>();
    std::shared_ptr<metagame::testing::FakeCurrencyFlight> flight =
        std::make_shared<metagame::testing::FakeCurrencyFlight>();
    std::shared_ptr<metagame::testing::RecordingAudioService> audio =
        std::make_shared<metagame::testing::RecordingAudioService>();
    std::shared_ptr<platform::device::Reachability> reachability =
        std::make_shared<platform::device::Reachability>(
            platform::device::NetworkReachability::ReachableViaLocalAreaNetwork);
    std::shared_ptr<metagame::testing::RecordingAdPolicy> ads =
        std::make_shared<metagame::testing::RecordingAdPolicy>();
    std::shared_ptr<services::testing::RecordingAnalytics> analytics =
        std::make_shared<services::testing::RecordingAnalytics>();
  } meta;
  // What the player touches, fed as the desktop front end would.
  platform::input::Input input{loop};
  platform::input::Screen screen{1080, 1920};
};

}  // namespace game_screens::testkit
