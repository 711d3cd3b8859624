// The game's real project scope and content, headless on manual clocks: the start-up from the
// loading scene to the main scene, and a second run over the first run's records.

#include "app/game_start.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/signals/signal_bus.hpp"
#include "metagame/controllers/tavex_game_session_data_controller.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/data/tavex_daily_reward_data.hpp"
#include "metagame/loading/tavex_loading_screen_view.hpp"
#include "platform/core/console.hpp"
#include "platform/engine/engine.hpp"
#include "platform/storage/testing/temp_dir.hpp"
#include "screenflow/screens/root_ui_canvas.hpp"
#include "screenflow/screens/scene_director.hpp"
#include "screenflow/signals/finish_loading_new_scene_signal.hpp"
#include "screenflow/signals/start_loading_new_scene_signal.hpp"

namespace app {
namespace {

class GameStartTest : public ::testing::Test {
 protected:
  // One run of the game until the main scene is active (at most a minute of game time); false
  // when it never is.
  bool Run(const std::function<void(ProjectScope&, PlatformHost&)>& atMainScene = {}) {
    LaunchOptions options;
    options.headless = true;
    options.ads = platform::sdk::AdsMode::Off;
    options.dataDir = data.Path();
    options.contentDir = BRAMBLET_TESTDATA_DIR "/../content";
    PlatformHost host(options);
    GameClocks clocks{clock, monotonic};
    ProjectScope& scope = StartGame(host, clocks);
    progress.clear();
    bool reached = false;
    for (int frame = 0; frame < 3600 && !reached; ++frame) {
      clock->Advance(platform::TimeSpan::FromMilliseconds(1000.0 / 60));
      monotonic->Advance(16);
      host.Loop().Step(1.0 / 60);
      if (auto* view = host.GetEngine().FindObjectOfType<metagame::TavexLoadingScreenView>()) {
        progress.push_back(view->Progress);
        if (loadingSceneCheck) std::exchange(loadingSceneCheck, nullptr)(host);
      }
      const platform::Scene& active = host.GetEngine().Scenes().ActiveScene();
      reached = active.Name() == "1.MainScene";
    }
    if (reached && atMainScene) atMainScene(scope, host);
    host.Quit();
    return reached;
  }

  platform::storage::TempDir data;
  std::shared_ptr<platform::ManualSystemClock> clock =
      std::make_shared<platform::ManualSystemClock>();
  std::shared_ptr<platform::ManualMonotonicClock> monotonic =
      std::make_shared<platform::ManualMonotonicClock>();
  std::vector<float> progress;
  // Run once while the loading scene is up.
  std::function<void(PlatformHost&)> loadingSceneCheck;
};

TEST_F(GameStartTest, StartsFromTheLoadingSceneToTheMainSceneAndCountsEachLaunch) {
  platform::ConsoleCapture capture;
  int openTime = 0;
  ASSERT_TRUE(Run([&](ProjectScope& scope, PlatformHost&) {
    openTime = scope.Container()->Resolve<metagame::TavexGameSessionDataController>()->OpenTime();
    EXPECT_EQ(screenflow::SceneDirector::CurrentSceneName(), "1.MainScene");
    // The tables and the records are both in: the inventory knows its default items.
    EXPECT_TRUE(
        scope.Container()->Resolve<metagame::TavexInventoryDataController>()->HasItem("Vector"));
  }));
  EXPECT_EQ(openTime, 1);
  EXPECT_TRUE(capture.Contains("Game Loading Time: "));
  EXPECT_TRUE(capture.Contains("Loading Main Scene Time: "));
  EXPECT_TRUE(capture.Texts(platform::LogLevel::Exception).empty());
  // The bar never moves back and reaches its end before the scene changes.
  ASSERT_FALSE(progress.empty());
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
  EXPECT_EQ(progress.back(), 1.0f);

  ASSERT_TRUE(Run([&](ProjectScope& scope, PlatformHost&) {
    openTime = scope.Container()->Resolve<metagame::TavexGameSessionDataController>()->OpenTime();
  }));
  EXPECT_EQ(openTime, 2);
}

// Both scenes of the game hold a root canvas with its three roots and the UI camera.
TEST_F(GameStartTest, EachSceneOfTheGameHoldsARootCanvas) {
  auto check = [](PlatformHost& host) {
    auto* canvas = host.GetEngine().FindObjectOfType<screenflow::RootUICanvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->RootUIShowTransform()->Name(), "RootShow");
    EXPECT_EQ(canvas->RootUIClosedTransform()->Name(), "RootClosed");
    EXPECT_EQ(canvas->RootUIOverlayTransform()->Name(), "RootOverlay");
    EXPECT_NE(canvas->UICamera(), nullptr);
  };
  loadingSceneCheck = check;
  ASSERT_TRUE(Run([&](ProjectScope&, PlatformHost& host) { check(host); }));
}

}  // namespace
}  // namespace app
