/*
 * Checks the order and outcome of scene loads by stepping a test loop by hand and comparing logged
 * component callbacks. The fixture's scene source builds one recorded object per scene, so a
 * scene's waking and teardown show up as named events. Tests usually create an old scene's
 * objects, discard their wake-up events with Take, request a load, step, and compare what was
 * logged since.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"

namespace platform {
namespace {

std::vector<std::string> sceneEvents;

class SceneRecorder : public Component {
 public:
  void Awake() override { sceneEvents.push_back(Name() + ".Awake"); }
  void OnEnable() override { sceneEvents.push_back(Name() + ".OnEnable"); }
  void OnDisable() override { sceneEvents.push_back(Name() + ".OnDisable"); }
  void OnDestroy() override { sceneEvents.push_back(Name() + ".OnDestroy"); }
};

using Events = std::vector<std::string>;

struct SceneTest : ::testing::Test {
  SceneTest() {
    // The log is a global that outlives each fixture, so events left by an earlier test must go.
    sceneEvents.clear();
    // Scene "X" holds one object named "X-object"; "Broken" fails half-way.
    engine.Scenes().SetSceneSource([this](const std::string& name, Scene& scene) {
      GameObject& root = engine.CreateGameObject(name + "-object", scene);
      root.AddComponent<SceneRecorder>();
      // Thrown after the object exists, so a failed load has something to clean up.
      if (name == "Broken") throw std::runtime_error("Broken.json: unknown component");
    });
  }
  Events Take() { return std::exchange(sceneEvents, {}); }
  // The engine is built on the loop and `scenes` refers into the engine, so these three must stay
  // in this order.
  TestLoop loop;
  Engine engine{loop};
  SceneManager& scenes = engine.Scenes();
};

TEST_F(SceneTest, ASingleLoadReplacesTheScenesButKeepsTheKeptObjects) {
  GameObject& old = engine.CreateGameObject("Old");
  old.AddComponent<SceneRecorder>();
  GameObject& kept = engine.CreateGameObject("Kept");
  kept.AddComponent<SceneRecorder>();
  GameObject& keptChild = engine.CreateGameObject("KeptChild", &kept.GetTransform());
  // Given the child, yet `kept` must survive as well, since the move starts from the root.
  scenes.DontDestroyOnLoad(keptChild);  // moves its whole hierarchy
  Ref<GameObject> oldRef(old);
  Take();

  SceneLoadOperation load = scenes.LoadSceneAsync("Main");
  EXPECT_FALSE(load.IsLoaded());
  loop.Step(0.016);
  EXPECT_EQ(Take(),
            (Events{"Old.OnDisable", "Old.OnDestroy", "Main-object.Awake", "Main-object.OnEnable"}))
      << "the old scene is gone before the new one wakes";
  EXPECT_TRUE(load.IsDone());
  EXPECT_EQ(load.Progress(), 1.0f);
  EXPECT_TRUE(load.Loaded().IsCompleted());
  EXPECT_FALSE(oldRef);
  EXPECT_EQ(scenes.ActiveScene().Name(), "Main");
  // Only "Main" counts: the kept objects' scene is not in the list.
  EXPECT_EQ(scenes.SceneCount(), 1);
  EXPECT_TRUE(kept.ActiveInHierarchy());
  // Loaded scenes are searched before the kept one, so "Main-object" is found ahead of "Kept".
  EXPECT_EQ(engine.FindObjectOfType<SceneRecorder>()->Name(), "Main-object");
  EXPECT_EQ(engine.CreateGameObject("New").GetScene().Name(), "Main");
}

TEST_F(SceneTest, HeldBackActivationWaitsAsleepUntilAsked) {
  engine.CreateGameObject("Old").AddComponent<SceneRecorder>();
  Take();
  SceneLoadOperation load = scenes.LoadSceneAsync("Main", LoadSceneMode::Single, false);
  bool activated = false;
  // The lambda captures nothing: the operation is copied into the coroutine, while `flag` refers
  // to a local that must outlive the task.
  auto activate = [](SceneLoadOperation op, bool& flag) -> Task<> {
    co_await op.Loaded();
    co_await op.ActivateAsync();
    flag = true;
  };
  Task<> task = activate(load, activated);

  // This step builds the scene and completes Loaded(), then the pass returns, so the activation
  // the coroutine asks for has to wait for the second step.
  loop.Step(0.016);
  EXPECT_TRUE(load.IsLoaded());
  EXPECT_EQ(load.Progress(), 1.0f);
  EXPECT_FALSE(load.IsDone());
  EXPECT_TRUE(Take().empty()) << "built but asleep; the old scene stays";
  EXPECT_EQ(scenes.ActiveScene().Name(), "");
  EXPECT_FALSE(activated);

  loop.Step(0.016);
  EXPECT_TRUE(activated);
  EXPECT_EQ(Take(), (Events{"Old.OnDisable", "Old.OnDestroy", "Main-object.Awake",
                            "Main-object.OnEnable"}));
  EXPECT_EQ(load.GetScene()->Name(), "Main");
}

TEST_F(SceneTest, AdditiveLoadsAddScenesAndLaterLoadsWaitTheirTurn) {
  SceneLoadOperation first = scenes.LoadSceneAsync("A", LoadSceneMode::Additive, false);
  SceneLoadOperation second = scenes.LoadSceneAsync("B", LoadSceneMode::Additive);
  loop.Step(0.016);
  EXPECT_TRUE(first.IsLoaded());
  EXPECT_FALSE(second.IsLoaded()) << "waits behind the held-back load";
  first.ActivateAsync().Forget();
  // One pass handles both: "A" is activated and leaves the queue, then "B" is built and activated.
  loop.Step(0.016);
  EXPECT_TRUE(second.IsDone());
  // The unnamed scene present from the start, then "A" and "B" in load order, hence the indexes 1
  // and 2 below.
  ASSERT_EQ(scenes.SceneCount(), 3);
  EXPECT_EQ(scenes.GetSceneAt(1).Name(), "A");
  EXPECT_EQ(scenes.GetSceneAt(2).Name(), "B");
  EXPECT_EQ(scenes.ActiveScene().Name(), "") << "an additive load leaves the active scene";
  EXPECT_NE(scenes.GetSceneByName("B"), nullptr);
  EXPECT_EQ(Take(),
            (Events{"A-object.Awake", "A-object.OnEnable", "B-object.Awake", "B-object.OnEnable"}));
}

TEST_F(SceneTest, AFailedLoadAddsNothingAndReportsItsError) {
  engine.CreateGameObject("Old").AddComponent<SceneRecorder>();
  Take();
  SceneLoadOperation load = scenes.LoadSceneAsync("Broken");
  loop.Step(0.016);
  // The half-built object never woke, so its removal must log no OnDestroy either.
  EXPECT_TRUE(Take().empty()) << "nothing woke and the old scene stays";
  EXPECT_FALSE(load.IsLoaded());
  ASSERT_TRUE(load.Loaded().IsFaulted());
  try {
    load.Loaded().Result();
    FAIL();
  } catch (const std::runtime_error& e) {
    // The source's own exception is carried through the task, with its type and message intact.
    EXPECT_STREQ(e.what(), "Broken.json: unknown component");
  }
  // A load that has already failed gives its stored error at once, with no further step needed.
  EXPECT_TRUE(load.ActivateAsync().IsFaulted());
  EXPECT_EQ(scenes.SceneCount(), 1);
  // Only the recorder on "Old" is left; the one made before the throw has been torn down.
  EXPECT_EQ(engine.FindObjectsOfType<SceneRecorder>().size(), 1u);

  SceneLoadOperation next = scenes.LoadSceneAsync("Main");
  loop.Step(0.016);
  EXPECT_TRUE(next.IsDone()) << "a failure does not block later loads";
}

}  // namespace
}  // namespace platform
