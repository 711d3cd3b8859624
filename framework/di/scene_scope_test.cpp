/*
 * Checks how scene scopes attach to the project scope, run their services and end, on an engine
 * driven frame by frame by a test loop. The fixture installs a scene source that puts a
 * MainSceneScope into each scene it fills, and keeps a project scope on an object that survives
 * loads. The scene's service reports its calls through a shared journal, which a test reads after
 * stepping a frame.
 */
#include "framework/di/scene_scope.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/di/di_extensions.hpp"
#include "framework/di/kovix_adapter.hpp"
#include "framework/di/kovix_wrapper.hpp"
#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"

namespace framework {
namespace {

using platform::di::ContainerBuilder;
using platform::di::Deps;
using platform::di::Lifetime;
using platform::di::Types;

// Shared by the whole file, so the fixture clears it before each test.
std::vector<std::string> journal;

// A service of the scene that writes its lifecycle calls.
class SceneService final : public IInitializable, public ITickable, public ILateDisposable {
 public:
  using Interfaces = Types<IInitializable, ITickable, ILateDisposable>;
  void Initialize() override { journal.push_back("init"); }
  void Tick() override { journal.push_back("tick"); }
  void LateDispose() override { journal.push_back("dispose"); }
};

class ProjectScope final : public LifetimeScope {
 protected:
  void Configure(ContainerBuilder& builder) override {
    // The scoped lifetime gives the project scope and each scene scope instances of their own,
    // which the test on GetCurrentContainer relies on.
    builder.Register<KovixWrapper>(Lifetime::Scoped).AsImplementedInterfaces();
    builder.Register<KovixAdapter>(Lifetime::Scoped).AsImplementedInterfaces();
  }
};

class MainSceneScope final : public SceneScope {
 protected:
  void Configure(ContainerBuilder& builder) override {
    builder.Register<SceneService>(Lifetime::Singleton).AsImplementedInterfaces();
  }
};

class SceneScopeTest : public ::testing::Test {
 protected:
  SceneScopeTest() {
    journal.clear();
    engine.Scenes().SetSceneSource([this](const std::string& name, platform::Scene& scene) {
      engine.CreateGameObject(name + "Scope", scene).AddComponent<MainSceneScope>();
    });
    auto& object = engine.CreateGameObject("ProjectScope");
    engine.Scenes().DontDestroyOnLoad(object);
    project = &object.AddComponent<ProjectScope>();
  }

  void Load(const std::string& scene) {
    engine.Scenes().LoadSceneAsync(scene);
    // Loading is asynchronous; this one frame is enough to fill the scene, initialise its service
    // and tick it once.
    loop.Step(platform::TestLoop::kFrame);
  }

  // Declared before the engine that is built from it, and so destroyed after it.
  platform::TestLoop loop;
  platform::Engine engine{loop};
  ProjectScope* project = nullptr;
};

TEST_F(SceneScopeTest, ASceneScopeIsAChildOfTheProjectScopeAndEndsWithItsScene) {
  Load("Main");
  auto* scene = engine.FindObjectOfType<MainSceneScope>();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->Container()->Parent(), project->Container());
  EXPECT_EQ(journal, (std::vector<std::string>{"init", "tick"}));

  loop.Step(platform::TestLoop::kFrame);
  EXPECT_EQ(journal.back(), "tick");
  // Holding the container keeps it readable after its scene has gone.
  auto container = scene->Container();
  journal.clear();
  Load("Other");
  // The new scene writes to the journal too, so the first entry shows that the old service was
  // disposed before the new one was initialised.
  EXPECT_EQ(journal.front(), "dispose");
  EXPECT_TRUE(container->IsDisposed());
  EXPECT_FALSE(project->Container()->IsDisposed());
}

TEST_F(SceneScopeTest, GetCurrentContainerFollowsTheLoadedScene) {
  Load("Loading");
  auto loading = DIExtensions::GetCurrentContainer();
  auto* loadingScope = engine.FindObjectOfType<MainSceneScope>();
  EXPECT_EQ(loading, loadingScope->Container()->Resolve<IDependencyContainer>());
  EXPECT_EQ(DIExtensions::GetCurrentContainer(*this), loading);

  Load("Main");
  auto main = DIExtensions::GetCurrentContainer();
  EXPECT_NE(main, loading);
  EXPECT_EQ(
      main,
      engine.FindObjectOfType<MainSceneScope>()->Container()->Resolve<IDependencyContainer>());
  EXPECT_NE(main, project->Container()->Resolve<IDependencyContainer>());
}

TEST_F(SceneScopeTest, ASceneScopeWithoutAProjectScopeIsNotBuilt) {
  platform::ConsoleCapture capture;
  platform::Destroy(&project->GetGameObject());
  loop.Step(platform::TestLoop::kFrame);
  Load("Main");
  // The component exists but has no container: the exception from ParentContainer ends up in the
  // console instead of leaving Load.
  EXPECT_EQ(engine.FindObjectOfType<MainSceneScope>()->Container(), nullptr);
  EXPECT_TRUE(capture.Contains("needs the project scope"));
  EXPECT_THROW(DIExtensions::GetCurrentContainer(), std::logic_error);
}

}  // namespace
}  // namespace framework
