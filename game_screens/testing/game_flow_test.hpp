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
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/flow/states/next_game_state_handler.hpp"
#include "game_screens/testing/game_screens_test.hpp"
#include "game_screens/testing/scripted_ad_service_wrapper.hpp"
#include "metagame/controllers/tavex_controllers.hpp"
#include "metagame/data/tavex_records.hpp"
#include "metagame/installer/tavex_local_data_kovix.hpp"
#include "metagame/installer/tavex_signal_kovix.hpp"
#include "metagame/internet/internet_service.hpp"
#include "metagame/testing/meta_core_scope.hpp"
#include "metagame/ui/tavex_sound_services.hpp"
#include "platform/core/random.hpp"
#include "screenflow/queue/game_queue_action_kovix.hpp"
#include "services/testing/recording_analytics.hpp"
#include "tables/loading/load_blueprint_data_succeed_signal.hpp"

namespace game_screens::testkit {

// The game's flow over its content: the meta-game's records and controllers with the game's
// records in the project scope, the game's level, running and trivia tables, a seeded random
// source, an ad policy whose rewarded ads the test completes, and a main scene holding the main
// scene's scope, the context switcher with its five roots (the running one holding the running
// track of the main scene's content) and a root canvas. LoadMain() builds the scene (its scope
// enters the first game state).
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
      metagame::testing::MetaCoreScope::Table<game::MiscParamBlueprint>(
          builder, ContentText("Resources/BlueprintData/Gameplay/MiscParam.csv"));
      metagame::testing::MetaCoreScope::Table<game::MultipleChoiceTriviaDataBlueprint>(
          builder,
          ContentText("Resources/BlueprintData/Gameplay/Trivia/MultipleChoiceTriviaData.csv"));
      metagame::testing::MetaCoreScope::Table<game::PersonalityTestTriviaDataBlueprint>(
          builder,
          ContentText("Resources/BlueprintData/Gameplay/Trivia/PersonalityTestTriviaData.csv"));
      metagame::testing::MetaCoreScope::Table<game::GiftDataBluePrint>(
          builder, ContentText("Resources/BlueprintData/Gameplay/Trivia/GiftData.csv"));
      builder.RegisterInstance<platform::IRandom>(meta.random);
      builder.RegisterInstance<metagame::TavexAdServiceWrapper>(meta.ads);
      builder.Register<metagame::TavexSoundServices>(Lifetime::Singleton).AsSelf();
      builder.RegisterInstance<services::IAnalyticServices>(meta.analytics);
      screenflow::GameQueueActionKovix::RegisterGameQueueActionService(builder);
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
    scene["objects"][0]["components"][0]["fields"]["runningView"] = "Contexts/Running/Track";
    platform::Json roots = platform::Json::array();
    for (const char* root : {"Adopt", "Running", "Shop", "Decor", "SelectFamily"}) {
      roots.push_back({{"name", root}});
    }
    roots[1]["children"] = platform::Json::array(
        {platform::Json::parse(ContentText("Scenes/1.MainScene.Running.json"))});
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
    std::shared_ptr<platform::SeededRandom> random = std::make_shared<platform::SeededRandom>(7);
    std::shared_ptr<ScriptedAdServiceWrapper> ads = std::make_shared<ScriptedAdServiceWrapper>();
    std::shared_ptr<services::testing::RecordingAnalytics> analytics =
        std::make_shared<services::testing::RecordingAnalytics>();
    std::shared_ptr<platform::device::Reachability> reachability =
        std::make_shared<platform::device::Reachability>(
            platform::device::NetworkReachability::ReachableViaLocalAreaNetwork);
  } meta;
};

}  // namespace game_screens::testkit
