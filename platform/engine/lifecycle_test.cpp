/*
 * Drives an Engine through a TestLoop, one simulated frame at a time, and checks which component
 * callbacks run and in what order. Recorder components append to the shared list events. A test
 * acts, steps the loop where a frame is needed, then compares Take(), which also empties the list,
 * so a comparison covers just what happened since the previous Take(). Adding a component or
 * changing an object's active state logs at once, while Start, the updates and destruction wait
 * for loop.Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/awaitables.hpp"
#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"

namespace platform {
namespace {

// File-wide because AddComponent<T>() takes no arguments, so a component has no other way to reach
// the test's list. An engine that is torn down still logs here, after the test body has ended.
std::vector<std::string> events;

// Records every callback as "<object>.<callback>".
class Recorder : public Component {
 public:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Log(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Log("Quit"); }
  void OnTransformChildrenChanged() override { Log("ChildrenChanged"); }

 private:
  void Log(const char* what) { events.push_back(Name() + "." + what); }
};

// Overrides nothing, so it must stay out of the frame lists. The tests also use it as a bystander
// component whose presence can be checked without adding events.
class Quiet : public Component {};

// Only classes that override a per-frame callback (at any access level) join the frame lists.
class PrivateUpdate : public Component {
  void Update() override {}
};
// Checked while compiling, so a class sorted wrongly stops the build. PrivateUpdate covers the
// case of an override that outside code could not name.
static_assert(!detail::kClassOf<Quiet>.hasUpdate && !detail::kClassOf<Quiet>.hasLateUpdate);
static_assert(detail::kClassOf<PrivateUpdate>.hasUpdate);
static_assert(detail::kClassOf<Recorder>.hasLateUpdate);

struct EngineTest : ::testing::Test {
  // Drops what the previous test's engine logged during its own teardown.
  EngineTest() { events.clear(); }
  std::vector<std::string> Take() { return std::exchange(events, {}); }
  TestLoop loop;
  // Declared after loop because it is built on it; members are destroyed in reverse, so the engine
  // goes while its loop still exists.
  Engine engine{loop};
};

using Events = std::vector<std::string>;

TEST_F(EngineTest, CallbacksRunInTheEngineOrder) {
  GameObject& a = engine.CreateGameObject("A");
  a.AddComponent<Recorder>();
  // On an active object both callbacks run before AddComponent returns; Start is held back for the
  // next frame.
  EXPECT_EQ(Take(), (Events{"A.Awake", "A.OnEnable"}));

  loop.Step(0.016);
  EXPECT_EQ(Take(), (Events{"A.Start", "A.Update", "A.LateUpdate"}));
  loop.Step(0.016);
  EXPECT_EQ(Take(), (Events{"A.Update", "A.LateUpdate"}));

  // The step between the two calls logs nothing, since the object is inactive for that whole
  // frame. Waking again brings OnEnable but neither Awake nor Start.
  a.SetActive(false);
  loop.Step(0.016);
  a.SetActive(true);
  EXPECT_EQ(Take(), (Events{"A.OnDisable", "A.OnEnable"}));

  Destroy(&a);
  EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
  loop.Step(0.016);
  // Destroy only marks the object, so it still gets a full frame of updates. Teardown follows
  // LateUpdate, with OnDisable before OnDestroy.
  EXPECT_EQ(Take(), (Events{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
  loop.Step(0.016);
  EXPECT_TRUE(Take().empty());
}

TEST_F(EngineTest, AwakeWaitsForTheFirstActivationAndStartForTheFirstEnable) {
  GameObject& parent = engine.CreateGameObject("P");
  // Must come before the child gets its component: under an inactive parent the child is not
  // active in the hierarchy, so Awake is held back.
  parent.SetActive(false);
  GameObject& child = engine.CreateGameObject("C", &parent.GetTransform());
  auto& recorder = child.AddComponent<Recorder>();
  recorder.SetEnabled(false);
  loop.Step(0.016);
  EXPECT_TRUE(Take().empty());

  // The wake happens inside SetActive, before any step. Awake depends on the object being active,
  // OnEnable and Start also on the component being enabled.
  parent.SetActive(true);
  EXPECT_EQ(Take(), (Events{"C.Awake"})) << "a disabled component wakes but is not enabled";
  loop.Step(0.016);
  EXPECT_TRUE(Take().empty()) << "no Start while disabled";

  recorder.SetEnabled(true);
  loop.Step(0.016);
  EXPECT_EQ(Take(), (Events{"C.OnEnable", "C.Start", "C.Update", "C.LateUpdate"}));

  // Both changes fall between two frames and still log a full OnDisable and OnEnable pair; they do
  // not cancel out.
  recorder.SetEnabled(false);
  recorder.SetEnabled(true);
  loop.Step(0.016);
  EXPECT_EQ(Take(), (Events{"C.OnDisable", "C.OnEnable", "C.Update", "C.LateUpdate"}))
      << "Start runs once";
}

TEST_F(EngineTest, DeactivatingAParentDisablesTheActiveSubtreeOnly) {
  GameObject& root = engine.CreateGameObject("R");
  GameObject& on = engine.CreateGameObject("On", &root.GetTransform());
  GameObject& off = engine.CreateGameObject("Off", &root.GetTransform());
  root.AddComponent<Recorder>();
  on.AddComponent<Recorder>();
  off.AddComponent<Recorder>();
  off.SetActive(false);
  // Discards the wake-up events and the OnDisable that Off has just logged by being deactivated
  // itself.
  Take();

  // The parent is told before its child. Off is already inactive, so it gets no second OnDisable.
  root.SetActive(false);
  EXPECT_EQ(Take(), (Events{"R.OnDisable", "On.OnDisable"}));
  EXPECT_FALSE(on.ActiveInHierarchy());
  EXPECT_TRUE(on.ActiveSelf());

  // Changes only Off's own flag. The flag takes effect when the root comes back, which is why
  // Off.OnEnable appears in the last list although it was missing from the OnDisable list.
  off.SetActive(true);
  EXPECT_TRUE(Take().empty()) << "still under an inactive parent";
  root.SetActive(true);
  EXPECT_EQ(Take(), (Events{"R.OnEnable", "On.OnEnable", "Off.OnEnable"}));
}

TEST_F(EngineTest, AnInactiveObjectIsDestroyedWithoutCallbacksOfAComponentThatNeverWoke) {
  GameObject& a = engine.CreateGameObject("A");
  a.SetActive(false);
  // Added while the object is inactive, so Awake never runs, and teardown then skips OnDisable and
  // OnDestroy too.
  a.AddComponent<Recorder>();
  Destroy(&a);
  loop.Step(0.016);
  EXPECT_TRUE(Take().empty());
}

TEST_F(EngineTest, ObjectsCreatedDuringAFrameStartInTheNextUpdatePass) {
  struct Spawner : Component {
    void Update() override {
      // Without this guard the second step would create another "New" and add its Awake and
      // OnEnable to the expected list.
      if (spawned) return;
      spawned = true;
      GetGameObject().GetEngine().CreateGameObject("New").AddComponent<Recorder>();
    }
    bool spawned = false;
  };
  engine.CreateGameObject("S").AddComponent<Spawner>();
  loop.Step(0.016);
  // The new component wakes inside the Spawner's Update, yet the LateUpdate pass later in that
  // same frame leaves it out: no per-frame callback comes before its Start.
  EXPECT_EQ(Take(), (Events{"New.Awake", "New.OnEnable"}));
  loop.Step(0.016);
  EXPECT_EQ(Take(), (Events{"New.Start", "New.Update", "New.LateUpdate"}));
}

struct Scope : Component {
  // Recorder declares no order of its own; -100 puts Scope ahead of it.
  static constexpr int kExecutionOrder = -100;
  void Awake() override { events.push_back("Scope.Awake"); }
};

TEST_F(EngineTest, LowerExecutionOrderWakesFirstInABatch) {
  GameObject& root = engine.CreateGameObject("Root");
  // Holds both components back so that they wake together. On an active root each would wake
  // inside its own AddComponent, and creation order would decide instead.
  root.SetActive(false);
  engine.CreateGameObject("First", &root.GetTransform()).AddComponent<Recorder>();
  engine.CreateGameObject("Second", &root.GetTransform()).AddComponent<Scope>();
  root.SetActive(true);
  EXPECT_EQ(Take(), (Events{"Scope.Awake", "First.Awake", "First.OnEnable"}));
}

TEST_F(EngineTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom in Update"); }
  };
  ConsoleCapture console;
  // Created before the Recorder, so the throw is meant to come first and the Recorder's callbacks
  // show that the pass went on after it.
  engine.CreateGameObject("T").AddComponent<Thrower>();
  engine.CreateGameObject("A").AddComponent<Recorder>();
  Take();
  loop.Step(0.016);
  EXPECT_TRUE(console.Contains("boom in Update"));
  EXPECT_EQ(Take(), (Events{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(EngineTest, DestroyingAComponentKeepsItsObject) {
  GameObject& a = engine.CreateGameObject("A");
  auto& recorder = a.AddComponent<Recorder>();
  a.AddComponent<Quiet>();
  Ref<Recorder> ref(recorder);
  Take();
  Destroy(&recorder);
  // Destruction of a single component is deferred as well: the handle stays true until the step
  // ends, and the component even gets its first Start in that frame.
  EXPECT_TRUE(ref);
  loop.Step(0.016);
  EXPECT_FALSE(ref);
  EXPECT_EQ(a.GetComponent<Recorder>(), nullptr);
  EXPECT_NE(a.GetComponent<Quiet>(), nullptr);
  EXPECT_EQ(Take(), (Events{"A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
  // An object cannot lose its transform. The refusal is thrown at the call and does not wait for
  // the end of the frame.
  EXPECT_THROW(Destroy(&a.GetTransform()), std::invalid_argument);
}

// GCC 12 cannot follow the handle count shared by the copies: it takes the last handle's delete
// of the reference block for a use after free at the next handle's release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
TEST_F(EngineTest, WeakHandlesReadFalseOnceTheObjectIsTornDown) {
  GameObject& parent = engine.CreateGameObject("P");
  GameObject& child = engine.CreateGameObject("C", &parent.GetTransform());
  auto& recorder = child.AddComponent<Recorder>();
  Ref<GameObject> parentRef(parent);
  Ref<GameObject> childRef(child);
  // A handle typed as the base class follows the same object as one typed Recorder would.
  Ref<Component> componentRef(&recorder);
  Ref<GameObject> copy = childRef;

  // Only the parent is named; the child and its component go with it, which the handles below
  // confirm.
  Destroy(&parent);
  Destroy(&parent);  // twice is harmless
  EXPECT_TRUE(childRef) << "alive until the end of the frame";
  loop.Step(0.016);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(componentRef);
  // A dead handle compares equal to null and also to its own copy, but going through it throws
  // instead of reaching freed memory.
  EXPECT_TRUE(childRef == nullptr);
  EXPECT_TRUE(childRef == copy) << "identity survives the object";
  EXPECT_THROW(childRef->Name(), MissingReferenceException);
  EXPECT_EQ(engine.Scenes().ActiveScene().RootCount(), 0);
}
#pragma GCC diagnostic pop

TEST_F(EngineTest, TeardownCallbacksStillSeeTheirObjectAndCanDestroyMore) {
  struct Watcher : Component {
    void OnDestroy() override {
      // During OnDestroy the handle to itself, the sibling component and the child must all still
      // be there, so teardown may not free parts of the object before this callback.
      events.push_back(self && GetComponent<Quiet>() && GetTransform().ChildCount() == 1
                           ? "sees itself"
                           : "sees nothing");
      // Asks for another destruction while the end-of-frame pass is already running; the pass has
      // to pick it up before it finishes.
      Destroy(other.Get());
    }
    Ref<Watcher> self;
    Ref<GameObject> other;
  };
  GameObject& a = engine.CreateGameObject("A");
  engine.CreateGameObject("Child", &a.GetTransform());
  auto& watcher = a.AddComponent<Watcher>();
  a.AddComponent<Quiet>();
  watcher.self = &watcher;
  GameObject& b = engine.CreateGameObject("B");
  b.AddComponent<Recorder>();
  watcher.other = &b;
  Take();
  Destroy(&a);
  loop.Step(0.016);
  // B gets its normal frame first, since it is only marked once A's OnDestroy runs.
  EXPECT_EQ(Take(), (Events{"B.Start", "B.Update", "B.LateUpdate", "sees itself", "B.OnDisable",
                            "B.OnDestroy"}))
      << "destroyed from OnDestroy in the same end-of-frame pass";
}

TEST_F(EngineTest, TheDestroyTokenIsCancelledAndAWaitingCoroutineEndsQuietly) {
  GameObject& a = engine.CreateGameObject("A");
  auto& quiet = a.AddComponent<Quiet>();
  CancellationToken token = quiet.GetCancellationTokenOnDestroy();
  bool resumed = false;
  // The token is copied into the coroutine's frame, but the flag is a reference, so resumed must
  // outlive the task.
  auto wait = [](CancellationToken t, bool& flag) -> Task<> {
    // Ten seconds is far beyond the two steps of 0.016, 0.032 in total, so only cancellation can
    // end this wait.
    co_await Delay(10.0, DelayType::DeltaTime, t);
    flag = true;
  };
  Task<> task = wait(token, resumed);
  Destroy(&a);
  loop.Step(0.016);
  // The token is cancelled by the end of the first step; the task's state is checked after one
  // more. The line that sets the flag must never run.
  EXPECT_TRUE(token.IsCancellationRequested());
  loop.Step(0.016);
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_FALSE(resumed);
}

TEST_F(EngineTest, ApplicationEventsReachEnabledComponentsOnActiveObjects) {
  engine.CreateGameObject("On").AddComponent<Recorder>();
  GameObject& off = engine.CreateGameObject("Off");
  off.AddComponent<Recorder>();
  off.SetActive(false);
  Take();
  // No step is needed: the notifications call the components directly. Off is skipped because its
  // object is inactive.
  engine.NotifyApplicationPause(true);
  engine.NotifyApplicationPause(false);
  engine.NotifyApplicationQuit();
  EXPECT_EQ(Take(), (Events{"On.Pause", "On.Resume", "On.Quit"}));
}

TEST_F(EngineTest, ChildrenChangedReachesTheParent) {
  GameObject& parent = engine.CreateGameObject("P");
  parent.AddComponent<Recorder>();
  Take();
  GameObject& child = engine.CreateGameObject("C", &parent.GetTransform());
  engine.CreateGameObject("D", &parent.GetTransform());
  // C is moved behind D, so the order really changes. The four events are C created, D created, C
  // reordered and C leaving for the top level.
  child.GetTransform().SetAsLastSibling();
  child.GetTransform().SetParent(nullptr);
  EXPECT_EQ(Take(), (Events{"P.ChildrenChanged", "P.ChildrenChanged", "P.ChildrenChanged",
                            "P.ChildrenChanged"}));
}

TEST_F(EngineTest, TheLiveObjectCountFollowsCopiesAndDeferredDestruction) {
  // Counts are compared with this starting value, so objects the engine may already hold do not
  // matter.
  const std::size_t before = engine.LiveObjectCount();
  GameObject& root = engine.CreateGameObject("Root");
  engine.CreateGameObject("A", &root.GetTransform());
  engine.CreateGameObject("B", &root.GetTransform());
  GameObject& copy = Instantiate(root);
  // Root, A and B make three, and their copies three more.
  EXPECT_EQ(engine.LiveObjectCount(), before + 6) << "a copy brings its subtree";

  Destroy(&root);
  Destroy(&copy.GetTransform().GetChild(0).GetGameObject());
  EXPECT_EQ(engine.LiveObjectCount(), before + 6)
      << "destroyed objects live to the end of the frame";
  loop.Step(0.016);
  // Root's tree takes three objects and the copied A one, so 6 - 4 = 2 remain: the copy and its
  // one child.
  EXPECT_EQ(engine.LiveObjectCount(), before + 2);
  Destroy(&copy);
  loop.Step(0.016);
  EXPECT_EQ(engine.LiveObjectCount(), before);
}

TEST_F(EngineTest, EngineShutdownTearsEverythingDown) {
  {
    // The inner scope ends the engine's life inside the test, so its teardown events can still be
    // compared. The loop is declared first and therefore outlives the engine.
    TestLoop innerLoop;
    Engine inner(innerLoop);
    inner.CreateGameObject("X").AddComponent<Recorder>();
    GameObject& kept = inner.CreateGameObject("K");
    kept.AddComponent<Recorder>();
    inner.Scenes().DontDestroyOnLoad(kept);
    Take();
  }
  // An object kept across scene loads is still torn down with the engine, here after the ordinary
  // scene's object.
  EXPECT_EQ(Take(), (Events{"X.OnDisable", "X.OnDestroy", "K.OnDisable", "K.OnDestroy"}));
}

}  // namespace
}  // namespace platform
