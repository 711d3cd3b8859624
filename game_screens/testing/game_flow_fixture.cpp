/*
 * Assembles the container the game's flow runs in and supplies the main scene it runs on. The
 * constructor stores a set of registrations and then boots, so derived fixtures can already
 * resolve services in their own constructors. What the device, the ads and the analytics would
 * supply comes from the meta members, which tests hold on to in order to steer and inspect them.
 * LoadMain comes after that, once a test has prepared the records.
 */
#include <fstream>
#include <sstream>

#include "game/blueprints/data_decor_item_blueprint.hpp"
#include "game/blueprints/data_skin_blue_print.hpp"
#include "game/blueprints/thumb_bram_blue_print.hpp"
#include "game/input/player_input_system.hpp"
#include "game_screens/testing/game_flow_test.hpp"
#include "metagame/analytics/sorvik_analytic_event_factory.hpp"
#include "metagame/services/sorvik_analytic_handler.hpp"
#include "metagame/ui/tavex_sound_services.hpp"
#include "services/analytics/analytics_signals.hpp"

namespace game_screens::testkit {

// Compiled once here rather than in every test: the registrations instantiate the templates of
// every record and controller.
GameFlowTest::GameFlowTest() {
  // Only stored here: Boot wraps this function and hands it on, so it must be set before the call
  // at the end. The meta members it reaches through this exist already, since members are
  // initialised before the constructor's body.
  configureProject = [this](platform::di::ContainerBuilder& builder) {
    using platform::di::Lifetime;
    framework::SignalBusKovix::DeclareSignal<framework::UserDataLoadedSignal>(builder);
    framework::SignalBusKovix::DeclareSignal<tables::LoadBlueprintDataSucceedSignal>(builder);
    metagame::TavexSignalKovix::DeclareTavexSignals(builder);
    game::GameSignalsKovix::DeclareGameSignals(builder);
    framework::SignalBusKovix::DeclareSignal<services::AdRevenueSignal>(builder);
    // Registered as instances, so services get the very objects the test holds in meta: a pref set
    // by a test is the one the game reads, and an ad the game asks for is the one the test
    // completes.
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
    // The player's touches, and the random source of the scene's components.
    builder.Register<game::PlayerInputSystem>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.RegisterInstance<platform::IRandom>(meta.random);
    // Currency, level, daily reward and FTUE rows come from this test set; the other tables are
    // read from the game's content, so editing a CSV there can change what tests see.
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
    MetaCoreScope::Table<game::ThumbBramBluePrint>(
        builder, ContentText("Resources/BlueprintData/DataThumb.csv"));
    // The type lists are joined into one, so a single call registers them all; a new record
    // belongs in one of these lists.
    metagame::TavexLocalDataKovix::RegisterTavexLocalData<framework::ReflectionExtensions::Concat<
        platform::di::Types<framework::SoundSetting, metagame::SorvikLocalData>,
        metagame::TavexRecords, metagame::TavexControllers, game::GameRecords>>(builder);
    builder.Register<metagame::SorvikAnalyticEventFactory>(Lifetime::Singleton)
        .AsImplementedInterfaces();
    builder.Register<metagame::SorvikAnalyticHandler>(Lifetime::Singleton).AsSelf();
    // The running event's tables and the popups' queue.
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
    screenflow::GameQueueActionKovix::RegisterGameQueueActionService(builder);
  };
  Boot();
}

// Reads the whole file in one go. One that cannot be opened gives an empty string and raises no
// error here, so check the path when a table comes out empty.
std::string GameFlowTest::ContentText(const std::string& path) const {
  std::ifstream file(std::string(contentDir) + "/" + path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void GameFlowTest::LoadMain() {
  // The source is asked at load time and answers any scene name with the main scene. A derived
  // fixture can install its own source instead, as CosmeticsTest does.
  engine.Scenes().SetSceneSource([this](const std::string& name, platform::Scene& target) {
    platform::ObjectTreeReader(engine, name).ReadScene(MainSceneFile(), target);
  });
  LoadScene("Main");
  Step();
}

// Parses the file anew at each call and returns the tree by value, so a caller may edit its copy
// without affecting a later load.
platform::Json GameFlowTest::MainSceneFile() {
  platform::Json scene = platform::Json::parse(ContentText("Scenes/1.MainScene.json"));
  // The game's project scope provides the event system that takes the player's pointers.
  scene["objects"].push_back(
      {{"name", "EventSystem"}, {"components", {{{"class", "EventSystem"}}}}});
  return scene;
}

// Needs the main scene loaded, with all five roots under the handler's object. With only Running
// and Shop active it returns "Running Shop"; with none, an empty string.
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
