/*
 * Tests BaseView together with UIScreenTransition and UIInputLock on a real engine driven by a
 * manual loop. Each test builds a view from JSON through MakeView(), starts an animation and
 * advances time with Step(). It then checks the canvas group, the event system's enabled state,
 * the returned tasks and the journal of lifecycle hooks.
 */
#include "screenflow/views/base_view.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/console.hpp"
#include "platform/core/json.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/component_fields_json.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/media/sequencer/sequence_asset.hpp"
#include "platform/ui/core/canvas_group.hpp"
#include "platform/ui/events/event_system.hpp"
#include "screenflow/views/ui_input_lock.hpp"
#include "screenflow/views/ui_screen_transition.hpp"

namespace screenflow {
namespace {

using platform::media::Director;
using ::testing::ElementsAre;

// Lives at namespace scope so that ProbeView can reach it, which is why the fixture's constructor
// clears it before each test.
std::vector<std::string> journal;

// Records the three hooks a derived view may override, so tests can check their order.
class ProbeView final : public BaseView {
 protected:
  void AwakeEnvoEvent() override { journal.push_back("awake"); }
  void StartEnvoEvent() override { journal.push_back("start"); }
  void OnDestroyEnvoEvent() override { journal.push_back("destroy hook"); }
};
REFLECT_DERIVED(ProbeView, BaseView);

// Views with an intro and an outro player (children "Intro" and "Outro") whose sequences last
// `intro` and `outro` seconds (none: a player without a sequence).
class ViewTest : public ::testing::Test {
 protected:
  // Component classes are registered before any prefab is built, since the JSON refers to them by
  // class name. The event system also has to exist before the first view, because the transition
  // picks up the current one in its Awake().
  ViewTest() {
    journal.clear();
    engine.Components().Register<ProbeView>();
    engine.Components().Register<UIScreenTransition>();
    engine.Components().Register<Director>();
    engine.Components().Register<platform::ui::CanvasGroup>();
    eventSystem = &engine.CreateGameObject("EventSystem").AddComponent<platform::ui::EventSystem>();
  }

  // Builds a prefab with a canvas group, an optional transition and two child players, then
  // returns the view of an instantiated copy. The transition's fields refer to the players by
  // their child names "Intro" and "Outro". The view has already woken when this returns, so
  // warnings from waking can only be captured by a console opened earlier.
  ProbeView& MakeView(const std::string& name, std::optional<double> intro,
                      std::optional<double> outro, bool lockInput = true,
                      bool withTransition = true) {
    platform::Json components = platform::Json::array();
    components.push_back({{"class", "CanvasGroup"}});
    if (withTransition) {
      components.push_back(
          {{"class", "UIScreenTransition"},
           {"fields",
            {{"introAnimation", "Intro"}, {"outroAnimation", "Outro"}, {"lockInput", lockInput}}}});
    }
    components.push_back({{"class", "ProbeView"}});
    platform::Json tree = {{"name", name},
                           {"rect", platform::Json::object()},
                           {"components", components},
                           {"children",
                            {{{"name", "Intro"}, {"components", {{{"class", "Director"}}}}},
                             {{"name", "Outro"}, {"components", {{{"class", "Director"}}}}}}}};
    // The fixture keeps each prefab for the length of the test.
    prefabs.push_back(platform::Prefab::FromJson(engine, tree, name));
    auto sequence =
        [](std::optional<double> seconds) -> std::shared_ptr<platform::media::SequenceAsset> {
      if (!seconds) return nullptr;
      auto asset = std::make_shared<platform::media::SequenceAsset>();
      asset->SetDuration(*seconds);
      return asset;
    };
    // Sequences are set in the callback, not after Instantiate() returns, because the transition's
    // Awake() subscribes only to players that already have one.
    auto& copy = platform::Instantiate(
        prefabs.back()->Root(), nullptr, false, [&](platform::Component& component) {
          auto* director = dynamic_cast<Director*>(&component);
          if (director == nullptr) return;
          // With this wrap mode the player stops at the end of its sequence, and that stop is what
          // completes the animation's task.
          director->SetWrapMode(platform::media::DirectorWrapMode::None);
          director->SetSequence(sequence(director->Name() == "Intro" ? intro : outro));
        });
    return *copy.GetComponent<ProbeView>();
  }

  static bool Blocks(const BaseView& view) {
    return view.GetComponent<platform::ui::CanvasGroup>()->BlocksRaycasts();
  }
  static float Alpha(const BaseView& view) {
    return view.GetComponent<platform::ui::CanvasGroup>()->Alpha();
  }
  // One frame is 0.1 seconds, so a 0.3 second animation is still running after two frames and done
  // after four.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) loop.Step(0.1);
  }

  // The loop is declared before the engine because the engine is constructed from it. Members are
  // destroyed in reverse, so the prefabs go before the engine.
  platform::TestLoop loop;
  platform::Engine engine{loop};
  platform::ui::EventSystem* eventSystem = nullptr;
  std::vector<std::shared_ptr<platform::Prefab>> prefabs;
};

TEST_F(ViewTest, AFreshViewIsReadyHiddenAndLetsTouchesThrough) {
  auto& view = MakeView("Home", 0.3, 0.3);
  EXPECT_TRUE(view.IsReadyToUse());
  EXPECT_EQ(Alpha(view), 0);
  EXPECT_FALSE(Blocks(view));
  EXPECT_NE(view.ScreenTransition(), nullptr);
  EXPECT_EQ(view.RectTransform(), &view.GetTransform());
  // Waking happens inside Instantiate(), while the start hook waits for the first frame.
  EXPECT_THAT(journal, ElementsAre("awake"));
  Step();
  EXPECT_THAT(journal, ElementsAre("awake", "start"));
}

// A view placed in a scene is bound while the scene's scope builds, which may be before the
// view has woken.
TEST_F(ViewTest, AViewThatHasNotWokenYetAlreadyHasItsRectTransform) {
  auto& asleep = engine.CreateGameObject("Asleep");
  // An inactive parent holds back the copy's Awake(), which gives the test a view that exists but
  // is not ready.
  asleep.SetActive(false);
  platform::Json tree = {{"name", "Placed"},
                         {"rect", platform::Json::object()},
                         {"components", {{{"class", "ProbeView"}}}}};
  prefabs.push_back(platform::Prefab::FromJson(engine, tree, "Placed"));
  auto& copy = platform::Instantiate(prefabs.back()->Root(), &asleep.GetTransform(), false);
  auto& view = *copy.GetComponent<ProbeView>();
  ASSERT_FALSE(view.IsReadyToUse());
  EXPECT_EQ(view.RectTransform(), &view.GetTransform());
}

TEST_F(ViewTest, OpenBlocksFromTheIntrosStartAndCloseUntilTheOutrosEnd) {
  auto& view = MakeView("Home", 0.3, 0.3);
  int opened = 0, closed = 0;
  view.ViewDidOpen().AddListener(&opened, [&] { ++opened; });
  view.ViewDidClose().AddListener(&closed, [&] { ++closed; });
  loop.SetTimeScale(0);  // the players run on unscaled time
  platform::ConsoleCapture console;
  auto open = view.Open();
  // These hold before any frame has run: Open() works synchronously up to the wait for the intro.
  EXPECT_EQ(Alpha(view), 1);
  EXPECT_TRUE(Blocks(view));
  EXPECT_FALSE(eventSystem->Enabled());
  // 0.2 of 0.3 seconds have passed, so the intro is still pending; two more frames carry it past
  // the end.
  Step(2);
  EXPECT_FALSE(open.IsCompleted());
  Step(2);
  EXPECT_TRUE(open.IsCompleted());
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(eventSystem->Enabled());
  EXPECT_TRUE(console.Contains("open screen view Home"));

  auto close = view.Close();
  Step(2);
  EXPECT_TRUE(Blocks(view));
  EXPECT_FALSE(eventSystem->Enabled());
  Step(2);
  EXPECT_TRUE(close.IsCompleted());
  EXPECT_FALSE(Blocks(view));
  EXPECT_EQ(Alpha(view), 0);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(console.Contains("Close screen view Home"));
}

TEST_F(ViewTest, ACloseDuringTheIntroHidesAtOnceAndInputWaitsForTheIntro) {
  auto& view = MakeView("Home", 0.3, 0.3);
  auto open = view.Open();
  // The intro is still pending, so the transition plays no outro and returns a completed task.
  // Close() therefore goes straight on to hide the view, while the lock belongs to the intro and
  // is held until that player stops.
  auto close = view.Close();
  EXPECT_TRUE(close.IsCompleted());
  EXPECT_EQ(Alpha(view), 0);
  EXPECT_FALSE(eventSystem->Enabled());
  Step(4);
  EXPECT_TRUE(open.IsCompleted());
  EXPECT_TRUE(eventSystem->Enabled());
}

TEST_F(ViewTest, HideThenShowChangesVisibilityWithoutAnimation) {
  auto& view = MakeView("Home", 0.3, 0.3);
  int opened = 0;
  view.ViewDidOpen().AddListener(&opened, [&] { ++opened; });
  // Show() and Hide() only change the canvas group. They bypass the transition, so no lock is
  // taken and ViewDidOpen is not raised.
  view.Show();
  EXPECT_TRUE(Blocks(view));
  EXPECT_TRUE(eventSystem->Enabled());
  view.Hide();
  EXPECT_EQ(Alpha(view), 0);
  EXPECT_EQ(opened, 0);
}

TEST_F(ViewTest, DestructionRunsTheHookBeforeTheSubscribers) {
  auto& view = MakeView("Home", 0.3, 0.3);
  view.ViewDidDestroy().AddListener(&journal, [] { journal.push_back("subscriber"); });
  Step();
  // Drops the awake and start entries, leaving only what destruction writes.
  journal.clear();
  view.DestroySelf();
  Step();
  EXPECT_THAT(journal, ElementsAre("destroy hook", "subscriber"));
}

TEST_F(ViewTest, PlayersWithoutSequencesOpenAtOnceAndLeaveInputAlone) {
  // Capture starts before the view is made because the transition warns while waking.
  platform::ConsoleCapture console;
  auto& view = MakeView("Tip", std::nullopt, std::nullopt);
  EXPECT_TRUE(console.Contains("Intro Animation for Tip is not available"));
  EXPECT_TRUE(console.Contains("Outro animation for Tip is not available"));
  auto open = view.Open();
  EXPECT_TRUE(open.IsCompleted());
  EXPECT_TRUE(eventSystem->Enabled());
  EXPECT_EQ(UIInputLock::HoldersOf(*eventSystem), 0);
}

TEST_F(ViewTest, WithoutATransitionTheViewSaysSoAndOpensAtOnce) {
  platform::ConsoleCapture console;
  // The last argument leaves the transition out, so the durations passed here have no effect on
  // opening.
  auto& view = MakeView("Bare", 0.3, 0.3, true, false);
  EXPECT_TRUE(console.Contains("Can not find UIScreenTransition component in Bare screen"));
  EXPECT_TRUE(view.Open().IsCompleted());
  EXPECT_TRUE(Blocks(view));
}

TEST_F(ViewTest, WithoutLockInputTheEventSystemIsNeverTouched) {
  // With lockInput false no lock is acquired, so the event system stays enabled even while the
  // intro plays.
  auto& view = MakeView("Home", 0.3, 0.3, false);
  auto open = view.Open();
  EXPECT_TRUE(eventSystem->Enabled());
  Step(4);
  EXPECT_TRUE(open.IsCompleted());
}

TEST_F(ViewTest, OverlappingAnimationsKeepInputLockedUntilTheLastEnds) {
  auto& first = MakeView("Home", 0.2, 0.2);
  auto& second = MakeView("Tip", 0.5, 0.5);
  auto a = first.Open();
  auto b = second.Open();
  EXPECT_EQ(UIInputLock::HoldersOf(*eventSystem), 2);
  // At 0.3 seconds the 0.2 second intro has ended and the count has gone from 2 to 1, so input
  // stays off. At 0.6 seconds the 0.5 second intro has ended too, the count reaches 0 and input
  // returns.
  Step(3);
  EXPECT_TRUE(a.IsCompleted());
  EXPECT_FALSE(eventSystem->Enabled());
  Step(3);
  EXPECT_TRUE(b.IsCompleted());
  EXPECT_TRUE(eventSystem->Enabled());
}

TEST_F(ViewTest, AViewDisabledOrDestroyedMidAnimationGivesTheInputBack) {
  auto& hidden = MakeView("Home", 0.5, 0.5);
  auto& destroyed = MakeView("Tip", 0.5, 0.5);
  auto a = hidden.Open();
  auto b = destroyed.Open();
  // Deactivating the object runs the transition's OnDisable(), which completes the task without
  // waiting for a frame. Input stays off because the second view still holds its lock.
  hidden.GetGameObject().SetActive(false);
  EXPECT_TRUE(a.IsCompleted());
  EXPECT_FALSE(eventSystem->Enabled());
  destroyed.DestroySelf();
  Step();
  EXPECT_TRUE(b.IsCompleted());
  EXPECT_TRUE(eventSystem->Enabled());
  EXPECT_EQ(UIInputLock::HoldersOf(*eventSystem), 0);
}

}  // namespace
}  // namespace screenflow
