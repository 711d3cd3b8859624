#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "framework/audio/sound_setting.hpp"
#include "framework/data/handle_local_user_data_services.hpp"
#include "framework/data/user_data_loaded_signal.hpp"
#include "framework/di/reflection_extensions.hpp"
#include "game/blueprints/level_data_blueprint.hpp"
#include "game/data/game_records.hpp"
#include "game/input/player_input_system.hpp"
#include "game/signals/game_signals_kovix.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/flow/states/next_game_state_handler.hpp"
#include "game_screens/testing/game_screens_test.hpp"
#include "metagame/controllers/tavex_controllers.hpp"
#include "metagame/data/tavex_records.hpp"
#include "metagame/installer/tavex_local_data_kovix.hpp"
#include "metagame/installer/tavex_signal_kovix.hpp"
#include "metagame/internet/internet_service.hpp"
#include "metagame/testing/meta_core_scope.hpp"
#include "metagame/ui/tavex_sound_services.hpp"
#include "platform/core/random.hpp"
#include "platform/input/input.hpp"
#include "platform/input/screen.hpp"
#include "services/testing/recording_analytics.hpp"
#include "tables/loading/load_blueprint_data_succeed_signal.hpp"

namespace game_screens::testkit {

// The game's flow over its content: the meta-game's records and controllers with the game's
// records in the project scope, the game's level table, and a main scene holding the main scene's
// scope, the context switcher with its five roots and a root canvas. LoadMain() builds the scene
// (its scope enters the first game state).
class GameFlowTest : public GameScreensTest {
 protected:
  GameFlowTest() {
    configureProject = [this](platform::di::ContainerBuilder& builder) {
      using platform::di::Lifetime;
      framework::SignalBusKovix::DeclareSignal<framework::UserDataLoadedSignal>(builder);
      framework::SignalBusKovix::DeclareSignal<tables::LoadBlueprintDataSucceedSignal>(builder);
      metagame::TavexSignalKovix::DeclareTavexSignals(builder);
      game::GameSignalsKovix::DeclareGameSignals(builder);
      builder.RegisterInstance<platform::ISystemClock>(meta.clock);
      builder.RegisterInstance<platform::storage::IPlayerPrefs>(meta.prefs);
      builder.Register<framework::HandleLocalUserDataServices>(Lifetime::Singleton)
          .AsImplementedInterfaces();
      builder.RegisterInstance<metagame::ICurrencyFlight>(meta.flight);
      builder.RegisterInstance<framework::IAudioService>(meta.audio);
      builder.RegisterInstance<platform::device::IReachability>(meta.reachability);
      builder.Register<metagame::InternetService>(Lifetime::Singleton).AsImplementedInterfaces();
      // The player's touches and the template screens' click feedback.
      builder.Register<game::PlayerInputSystem>(Lifetime::Singleton).AsImplementedInterfaces();
      builder.RegisterInstance<services::IAnalyticServices>(meta.analytics);
      builder.RegisterInstance<metagame::TavexSoundServices>(meta.sounds);
      builder.RegisterInstance<platform::IRandom>(meta.random);
      const metagame::testing::MetaTables tables;
      metagame::testing::MetaCoreScope::Table<metagame::TavexCurrencyBlueprint>(builder,
                                                                                tables.currency);
      metagame::testing::MetaCoreScope::Table<metagame::TavexItemBlueprint>(builder, tables.item);
      metagame::testing::MetaCoreScope::Table<metagame::TavexShopBlueprint>(builder, tables.shop);
      metagame::testing::MetaCoreScope::Table<metagame::TavexLevelBlueprint>(builder, tables.level);
      metagame::testing::MetaCoreScope::Table<metagame::TavexDailyRewardBlueprint>(
          builder, tables.dailyReward);
      metagame::testing::MetaCoreScope::Table<metagame::TavexFTUEBlueprint>(builder, tables.ftue);
      metagame::testing::MetaCoreScope::Table<game::LevelDataBlueprint>(
          builder, ContentText("Resources/BlueprintData/Gameplay/LevelData.csv"));
      metagame::TavexLocalDataKovix::RegisterTavexLocalData<framework::ReflectionExtensions::Concat<
          platform::di::Types<framework::SoundSetting>, metagame::TavexRecords,
          metagame::TavexControllers, game::GameRecords>>(builder);
    };
    Boot();
  }

  std::string ContentText(const std::string& path) const {
    std::ifstream file(std::string(contentDir) + "/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // Loads the main scene with the records as they are now.
  void LoadMain() {
    engine.Scenes().SetSceneSource([this](const std::string& name, platform::Scene& target) {
      platform::ObjectTreeReader(engine, name).ReadScene(MainSceneFile(), target);
    });
    LoadScene("Main");
    Step();
  }

  platform::Json MainSceneFile() {
    platform::Json scene = SceneFile("Main");
    scene["objects"][0]["components"][0]["class"] = "MainSceneScope";
    // The canvas takes the player's pointers; its roots cover the screen.
    scene["objects"][1]["components"].push_back({{"class", "Canvas"}});
    scene["objects"][1]["components"].push_back({{"class", "GraphicRaycaster"}});
    for (platform::Json& root : scene["objects"][1]["children"]) {
      root["rect"] = {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
    }
    scene["objects"].push_back(
        {{"name", "EventSystem"}, {"components", {{{"class", "EventSystem"}}}}});
    platform::Json roots = platform::Json::array();
    for (const char* root : {"Adopt", "Running", "Shop", "Decor", "SelectFamily"}) {
      roots.push_back({{"name", root}});
    }
    scene["objects"].push_back({{"name", "Contexts"},
                                {"components",
                                 {{{"class", "NextGameStateHandler"},
                                   {"fields",
                                    {{"adoptBrambletView", "Contexts/Adopt"},
                                     {"runningBrambletView", "Contexts/Running"},
                                     {"shopView", "Contexts/Shop"},
                                     {"decorView", "Contexts/Decor"},
                                     {"selectFamilyView", "Contexts/SelectFamily"}}}}}},
                                {"children", roots}});
    return scene;
  }

  // Which of the five contexts show, in their order.
  std::string Contexts() {
    std::string shown;
    for (const char* root : {"Adopt", "Running", "Shop", "Decor", "SelectFamily"}) {
      const auto* handler = engine.FindObjectOfType<flow::NextGameStateHandler>();
      const platform::Transform* object = handler->GetTransform().Find(root);
      if (object->GetGameObject().ActiveSelf())
        shown += (shown.empty() ? "" : " ") + std::string(root);
    }
    return shown;
  }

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
    std::shared_ptr<services::testing::RecordingAnalytics> analytics =
        std::make_shared<services::testing::RecordingAnalytics>();
    std::shared_ptr<metagame::TavexSoundServices> sounds =
        std::make_shared<metagame::TavexSoundServices>();
    std::shared_ptr<platform::SeededRandom> random = std::make_shared<platform::SeededRandom>(20);
  } meta;
  // What the player touches, fed as the desktop front end would.
  platform::input::Input input{loop};
  platform::input::Screen screen{1080, 1920};
};

}  // namespace game_screens::testkit
