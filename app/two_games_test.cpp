/*
 * Runs two complete games in one process and checks that neither reaches the other's state. Code
 * finds its engine, screen, scopes and scene name through whichever runtime is current, so the
 * test makes one game's runtime current, within a block, before it looks anything up. Each game
 * carries its own name in its project scope and its scene name, which makes a mix-up visible as
 * the wrong letter. The last part moves the two clocks separately to show whose time a wait
 * follows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/platform_host.hpp"
#include "framework/di/di_extensions.hpp"
#include "framework/di/kovix_adapter.hpp"
#include "framework/di/kovix_wrapper.hpp"
#include "framework/di/lifetime_scope.hpp"
#include "framework/di/scene_scope.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/core/runtime.hpp"
#include "platform/engine/component_fields_json.hpp"
#include "platform/input/screen.hpp"
#include "platform/media/audio/global_audio.hpp"
#include "platform/media/camera/camera.hpp"
#include "platform/storage/testing/temp_dir.hpp"
#include "screenflow/screens/scene_director.hpp"

namespace app {
namespace {

using platform::di::Lifetime;

// What each game's project scope holds: the game's own name, its object's.
struct GameName {
  std::string value;
};

class NamedProjectScope final : public framework::LifetimeScope {
 protected:
  void Configure(platform::di::ContainerBuilder& builder) override {
    builder.Register<framework::KovixWrapper>(Lifetime::Scoped).AsImplementedInterfaces();
    builder.Register<framework::KovixAdapter>(Lifetime::Scoped).AsImplementedInterfaces();
    // The value is the name of the object that carries the scope, so resolving GameName yields "A"
    // in game A and "B" in game B.
    builder.RegisterInstance(std::make_shared<GameName>(GameName{Name()}));
  }
};

// It registers nothing itself, so a GameName resolved in a game has to come from the project
// scope.
class PlainSceneScope final : public framework::SceneScope {};

// One game: a host of its own on a scratch data folder, a project scope named after the game, a
// scene scope and a main camera.
struct Game {
  explicit Game(const std::string& gameName) : name(gameName) {
    const std::string dir = data.Path().string();
    const char* argv[] = {"bramblet", "--headless", "--data-dir", dir.c_str()};
    host = std::make_unique<PlatformHost>(4, argv);
    auto& engine = host->GetEngine();
    engine.Components().Register<NamedProjectScope>();
    engine.Components().Register<PlainSceneScope>();
    // The object gets the game's name as it is created because Configure reads it through Name().
    auto& project = engine.CreateGameObject(name);
    engine.Scenes().DontDestroyOnLoad(project);
    project.AddComponent<NamedProjectScope>();
    engine.CreateGameObject("SceneScope").AddComponent<PlainSceneScope>();
    engine.CreateGameObject("Camera").AddComponent<platform::media::Camera>().SetMain(true);
    // The scene name belongs to the current runtime, so this game's must be current while it is
    // written; otherwise the name could land in another game.
    const auto active = host->GetRuntime().MakeCurrent();
    screenflow::SceneDirector::CurrentSceneName() = name + ".MainScene";
  }

  platform::Runtime& Runtime() { return host->GetRuntime(); }

  std::string name;
  // Declared before the host and so destroyed after it: the folder outlasts the host that keeps
  // its files there.
  platform::storage::TempDir data;
  std::unique_ptr<PlatformHost> host;
};

TEST(TwoGames, SideBySideNeitherSeesTheOthersObjectsScopesStateOrTime) {
  Game a("A"), b("B");
  a.host->Loop().Step(1.0 / 60);
  b.host->Loop().Step(1.0 / 60);

  for (Game* game : {&a, &b}) {
    const auto active = game->Runtime().MakeCurrent();
    SCOPED_TRACE(game->name);
    EXPECT_EQ(&platform::Engine::Current(), &game->host->GetEngine());
    EXPECT_EQ(&platform::input::Screen::Current(), &game->host->GetScreen());
    EXPECT_EQ(screenflow::SceneDirector::CurrentSceneName(), game->name + ".MainScene");
    EXPECT_EQ(framework::DIExtensions::GetCurrentContainer()->Resolve<GameName>()->value,
              game->name);
    // Each game made exactly one camera, so a size of 2 would mean that the other game's camera is
    // visible here.
    ASSERT_EQ(platform::media::Camera::AllEnabled().size(), 1u);
    EXPECT_EQ(&platform::media::Camera::Main()->GetGameObject().GetEngine(),
              &game->host->GetEngine());
  }

  {
    // The block ends A's turn as the current runtime before B is asked about its own sound.
    const auto active = a.Runtime().MakeCurrent();
    platform::media::GlobalAudio::SetPaused(true);
  }
  {
    const auto active = b.Runtime().MakeCurrent();
    EXPECT_FALSE(platform::media::GlobalAudio::Paused());
  }

  // A wait started in game A runs on A's clock, and what it reaches when it resumes is A's,
  // although B was built last.
  std::vector<std::string> resumed;
  // The coroutine reads its captures through this lambda object, so the lambda and resumed must
  // outlive it; both are declared before waiting and are destroyed after it.
  auto task = [&]() -> platform::Task<> {
    co_await platform::Delay(0.5);
    resumed.push_back(screenflow::SceneDirector::CurrentSceneName());
  };
  std::optional<platform::Task<>> waiting;
  {
    // A is current only while the wait is started, not while the loops are stepped below.
    const auto active = a.Runtime().MakeCurrent();
    waiting.emplace(task());
  }
  // Sixty steps make one second, twice the wait of 0.5 seconds, so a wait on B's clock would have
  // ended by now.
  for (int i = 0; i < 60; ++i) b.host->Loop().Step(1.0 / 60);
  EXPECT_TRUE(resumed.empty());
  // No guard of the test is alive here, so the resumed code can find A's scene name only if A's
  // runtime is made current again for it.
  for (int i = 0; i < 60; ++i) a.host->Loop().Step(1.0 / 60);
  EXPECT_EQ(resumed, std::vector<std::string>{"A.MainScene"});
}

}  // namespace
}  // namespace app
