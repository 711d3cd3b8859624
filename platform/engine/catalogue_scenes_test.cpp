/*
 * Runs catalogue scenes through an engine: held back and activated later, single and additive, by
 * name through the scene manager, and from files that fail to parse or to build. The tests ask for
 * a load or activation, let Frame() carry it out, then look at the handle, the active scene and
 * the recorded events.
 */
#include "platform/engine/catalogue_scenes.hpp"

#include <gtest/gtest.h>

#include "platform/core/console.hpp"
#include "platform/engine/prefab_error.hpp"
#include "platform/engine/testing/catalogue_test_content.hpp"

namespace platform {
namespace {

using storage::AssetHandle;
using storage::SceneInstance;
using testing::Tag;

class CatalogueScenesTest : public testing::CatalogueTest {
 protected:
  std::string ActiveScene() const { return engine.Scenes().ActiveScene().Name(); }
};

TEST_F(CatalogueScenesTest, ASceneHeldBackLoadsAsleepAndIsLiveWhenItsActivationCompletes) {
  AssetHandle handle = catalogue.LoadScene("Main", storage::LoadSceneMode::Single,
                                           /*activateOnLoad=*/false);
  Frame();
  ASSERT_TRUE(handle.Succeeded()) << handle.Error();
  auto instance = handle.Result<SceneInstance>();
  EXPECT_FALSE(instance->IsActivated());
  // A further frame shows that a held-back scene does not activate by itself.
  Frame();
  EXPECT_EQ(ActiveScene(), "");
  EXPECT_TRUE(events.empty());

  bool liveOnCompletion = false;
  // Looks at the engine at the moment the await resumes; a check after Frame() alone would also
  // pass if the scene came up later in that frame.
  auto activate = [&]() -> Task<> {
    co_await instance->ActivateAsync();
    auto* scope = engine.FindObjectOfType<Tag>();
    liveOnCompletion = scope && scope->label == "main" && ActiveScene() == "Main";
  };
  Task<> activation = activate();
  // Asking for activation is not enough; the next frame does the work.
  EXPECT_FALSE(activation.IsCompleted());
  Frame();
  ASSERT_TRUE(activation.IsCompleted());
  activation.Result();
  EXPECT_TRUE(liveOnCompletion);
  EXPECT_TRUE(instance->IsActivated());
  EXPECT_EQ(events, (std::vector<std::string>{"main.Awake"}));
  auto* scope = engine.FindObjectOfType<Tag>();
  EXPECT_EQ(scope->target->Name(), "Camera") << "references resolve across top-level objects";
}

TEST_F(CatalogueScenesTest, ASingleLoadReplacesTheScenesAndAnAdditiveOneJoinsThem) {
  AssetHandle main = catalogue.LoadScene("Main");
  bool liveOnCompletion = false;
  main.Completed([&](const AssetHandle&) { liveOnCompletion = ActiveScene() == "Main"; });
  Frame();
  EXPECT_TRUE(liveOnCompletion);

  catalogue.LoadScene("Shop", storage::LoadSceneMode::Additive);
  Frame();
  EXPECT_EQ(engine.Scenes().SceneCount(), 2);
  // The additive load leaves the active scene alone: Main stays active beside Shop.
  EXPECT_EQ(ActiveScene(), "Main");

  // Emptied so that the list below holds just what the replacing load causes.
  events.clear();
  catalogue.LoadScene("Shop");
  Frame();
  EXPECT_EQ(engine.Scenes().SceneCount(), 1);
  EXPECT_EQ(ActiveScene(), "Shop");
  // Both old scenes go, Main before the first Shop, and only then does the new Shop wake.
  EXPECT_EQ(events, (std::vector<std::string>{"main.OnDestroy", "shop.OnDestroy", "shop.Awake"}));
}

TEST_F(CatalogueScenesTest, TheSceneManagerLoadsTheCatalogueSceneOfAName) {
  SceneLoadOperation load = engine.Scenes().LoadSceneAsync("Main");
  Frame();
  EXPECT_TRUE(load.IsDone());
  EXPECT_EQ(ActiveScene(), "Main");

  SceneLoadOperation popup = engine.Scenes().LoadSceneAsync("Popup");
  Frame();
  // The scene source throws for an entry whose type is not "scene", and the operation carries that
  // as its fault.
  EXPECT_TRUE(popup.Loaded().IsFaulted()) << "a prefab is no scene";
  EXPECT_EQ(ActiveScene(), "Main");
}

TEST_F(CatalogueScenesTest, AFileThatDoesNotReadFailsTheLoadAndOneThatDoesNotBuildItsActivation) {
  ConsoleCapture console;
  catalogue.LoadScene("Main");
  Frame();

  AssetHandle truncated = catalogue.LoadScene("TruncatedScene");
  Frame();
  ASSERT_TRUE(truncated.Failed());
  EXPECT_NE(truncated.Error().find("Scenes/Truncated.json: "), std::string::npos)
      << truncated.Error();

  // This file parses, so the load succeeds; the error appears when activation builds its objects.
  AssetHandle unknown = catalogue.LoadScene("UnknownScene", storage::LoadSceneMode::Single,
                                            /*activateOnLoad=*/false);
  Frame();
  ASSERT_TRUE(unknown.Succeeded());
  auto instance = unknown.Result<SceneInstance>();
  Task<> activation = instance->ActivateAsync();
  Frame();
  ASSERT_TRUE(activation.IsFaulted());
  try {
    activation.Result();
  } catch (const PrefabError& e) {
    EXPECT_EQ(e.File(), "Scenes/UnknownClass.json");
  }
  EXPECT_FALSE(instance->IsActivated());
  EXPECT_EQ(ActiveScene(), "Main");
  EXPECT_NE(engine.FindObjectOfType<Tag>(), nullptr) << "the current scene is untouched";

  // The same file, now activated as part of the load, so the build error fails the handle.
  AssetHandle atLoad = catalogue.LoadScene("UnknownScene");
  Frame();
  EXPECT_TRUE(atLoad.Failed()) << "activated at load, the handle carries the failure";
  EXPECT_EQ(ActiveScene(), "Main");
}

}  // namespace
}  // namespace platform
