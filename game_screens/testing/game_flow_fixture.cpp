#include <fstream>
#include <sstream>

#include "game/blueprints/data_decor_item_blueprint.hpp"
#include "game/blueprints/data_skin_blue_print.hpp"
#include "game_screens/testing/game_flow_test.hpp"
#include "metagame/ui/tavex_sound_services.hpp"

namespace game_screens::testkit {

// Compiled once here rather than in every test: the registrations instantiate the templates of
// every record and controller.
GameFlowTest::GameFlowTest() {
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
    builder.RegisterInstance<metagame::TavexAdServiceWrapper>(meta.ads);
    builder.RegisterInstance<services::IAnalyticServices>(meta.analytics);
    builder.RegisterInstance(std::make_shared<metagame::TavexSoundServices>());
    const metagame::testing::MetaTables tables;
    using metagame::testing::MetaCoreScope;
    MetaCoreScope::Table<metagame::TavexCurrencyBlueprint>(builder, tables.currency);
    MetaCoreScope::Table<metagame::TavexItemBlueprint>(
        builder, ContentText("Resources/BlueprintData/TavexItem.csv"));
    MetaCoreScope::Table<metagame::TavexShopBlueprint>(
        builder, ContentText("Resources/BlueprintData/TavexShop.csv"));
    MetaCoreScope::Table<metagame::TavexLevelBlueprint>(builder, tables.level);
    MetaCoreScope::Table<metagame::TavexDailyRewardBlueprint>(builder, tables.dailyReward);
    MetaCoreScope::Table<metagame::TavexFTUEBlueprint>(builder, tables.ftue);
    MetaCoreScope::Table<game::LevelDataBlueprint>(
        builder, ContentText("Resources/BlueprintData/Gameplay/LevelData.csv"));
    MetaCoreScope::Table<game::DataSkinBluePrint>(
        builder, ContentText("Resources/BlueprintData/DataTexture.csv"));
    MetaCoreScope::Table<game::DataDecorItemBlueprint>(
        builder, ContentText("Resources/BlueprintData/DataDecorItem.csv"));
    metagame::TavexLocalDataKovix::RegisterTavexLocalData<framework::ReflectionExtensions::Concat<
        platform::di::Types<framework::SoundSetting>, metagame::TavexRecords,
        metagame::TavexControllers, game::GameRecords>>(builder);
    // The running event's tables, its random slots and the popups' queue.
    MetaCoreScope::Table<game::MiscParamBlueprint>(
        builder, ContentText("Resources/BlueprintData/Gameplay/MiscParam.csv"));
    MetaCoreScope::Table<game::MultipleChoiceTriviaDataBlueprint>(
        builder,
        ContentText("Resources/BlueprintData/Gameplay/Trivia/MultipleChoiceTriviaData.csv"));
    MetaCoreScope::Table<game::PersonalityTestTriviaDataBlueprint>(
        builder,
        ContentText("Resources/BlueprintData/Gameplay/Trivia/PersonalityTestTriviaData.csv"));
    MetaCoreScope::Table<game::GiftDataBluePrint>(
        builder, ContentText("Resources/BlueprintData/Gameplay/Trivia/GiftData.csv"));
    builder.RegisterInstance<platform::IRandom>(meta.random);
    screenflow::GameQueueActionKovix::RegisterGameQueueActionService(builder);
  };
  Boot();
}

std::string GameFlowTest::ContentText(const std::string& path) const {
  std::ifstream file(std::string(contentDir) + "/" + path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void GameFlowTest::LoadMain() {
  engine.Scenes().SetSceneSource([this](const std::string& name, platform::Scene& target) {
    platform::ObjectTreeReader(engine, name).ReadScene(MainSceneFile(), target);
  });
  LoadScene("Main");
  Step();
}

platform::Json GameFlowTest::MainSceneFile() {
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

std::string GameFlowTest::Contexts() {
  std::string shown;
  for (const char* root : {"Adopt", "Running", "Shop", "Decor", "SelectFamily"}) {
    const auto* handler = engine.FindObjectOfType<flow::NextGameStateHandler>();
    const platform::Transform* object = handler->GetTransform().Find(root);
    if (object->GetGameObject().ActiveSelf()) {
      if (!shown.empty()) shown += ' ';
      shown += root;
    }
  }
  return shown;
}

}  // namespace game_screens::testkit
