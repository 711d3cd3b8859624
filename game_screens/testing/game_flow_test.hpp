#pragma once

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "framework/audio/sound_setting.hpp"
#include "framework/data/handle_local_user_data_services.hpp"
#include "framework/data/user_data_loaded_signal.hpp"
#include "framework/di/reflection_extensions.hpp"
#include "game/blueprints/level_data_blueprint.hpp"
#include "game/blueprints/thumb_bram_blue_print.hpp"
#include "game/data/game_records.hpp"
#include "game/signals/game_signals_kovix.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/flow/states/next_game_state_handler.hpp"
#include "game_screens/testing/game_screens_test.hpp"
#include "game_screens/testing/scripted_ad_policy.hpp"
#include "metagame/analytics/sorvik_analytic_event_factory.hpp"
#include "metagame/controllers/tavex_controllers.hpp"
#include "metagame/data/tavex_records.hpp"
#include "metagame/installer/tavex_local_data_kovix.hpp"
#include "metagame/installer/tavex_signal_kovix.hpp"
#include "metagame/internet/internet_service.hpp"
#include "metagame/services/sorvik_analytic_handler.hpp"
#include "metagame/testing/meta_core_scope.hpp"
#include "metagame/ui/tavex_sound_services.hpp"
#include "services/analytics/analytics_signals.hpp"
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
      framework::SignalBusKovix::DeclareSignal<services::AdRevenueSignal>(builder);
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
      metagame::testing::MetaCoreScope::Table<game::ThumbBramBluePrint>(
          builder, ContentText("Resources/BlueprintData/DataThumb.csv"));
      metagame::TavexLocalDataKovix::RegisterTavexLocalData<framework::ReflectionExtensions::Concat<
          platform::di::Types<framework::SoundSetting, metagame::SorvikLocalData>,
          metagame::TavexRecords, metagame::TavexControllers, game::GameRecords>>(builder);
      // What the game's screens reach of the ad policy, the analytics and the click feedback.
      builder.RegisterInstance<metagame::TavexAdServiceWrapper>(ads);
      builder.RegisterInstance<services::IAnalyticServices>(analytics);
      builder.RegisterInstance<metagame::TavexSoundServices>(
          std::make_shared<metagame::TavexSoundServices>());
      builder.Register<metagame::SorvikAnalyticEventFactory>(Lifetime::Singleton)
          .AsImplementedInterfaces();
      builder.Register<metagame::SorvikAnalyticHandler>(Lifetime::Singleton).AsSelf();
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

  // The main scene as the game has it (content/Scenes/1.MainScene.json) with the main scene's
  // scope first and the game's objects of 1.MainScene.Game.json merged in: an object named like
  // one already at its level adds its components and children to it.
  platform::Json MainSceneFile() {
    platform::Json scene = platform::Json::parse(ContentText("Scenes/1.MainScene.json"));
    scene["objects"].insert(
        scene["objects"].begin(),
        platform::Json{{"name", "SceneScope"}, {"components", {{{"class", "MainSceneScope"}}}}});
    Merge(scene["objects"],
          platform::Json::parse(ContentText("Scenes/1.MainScene.Game.json"))["objects"]);
    return scene;
  }
  static void Merge(platform::Json& objects, const platform::Json& additions) {
    for (const platform::Json& addition : additions) {
      auto same = std::find_if(objects.begin(), objects.end(), [&](const platform::Json& o) {
        return o["name"] == addition["name"];
      });
      if (same == objects.end()) {
        objects.push_back(addition);
        continue;
      }
      for (const char* list : {"components", "children"}) {
        if (!addition.contains(list)) continue;
        if (!same->contains(list)) (*same)[list] = platform::Json::array();
        if (std::string(list) == "children") {
          Merge((*same)[list], addition[list]);
        } else {
          for (const auto& item : addition[list]) (*same)[list].push_back(item);
        }
      }
    }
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

  std::shared_ptr<ScriptedAdPolicy> ads = std::make_shared<ScriptedAdPolicy>();
  std::shared_ptr<services::testing::RecordingAnalytics> analytics =
      std::make_shared<services::testing::RecordingAnalytics>();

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
  } meta;
};

}  // namespace game_screens::testkit
