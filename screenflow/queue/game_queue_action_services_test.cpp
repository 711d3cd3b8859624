/*
 * Drives the queue through a booted engine, stepping frames by hand and reading the results from a
 * journal of presenter and view events. Each test starts with Home open and current, Reward
 * already loaded and the journal empty. The tests cover the timing of a pass, replacement by id,
 * the one-at-a-time rule, covered screens, failed opens and a missing location.
 */
#include "screenflow/queue/game_queue_action_services.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/console.hpp"
#include "platform/core/frame_phase.hpp"
#include "screenflow/queue/game_queue_action_context.hpp"
#include "screenflow/queue/game_queue_action_kovix.hpp"
#include "screenflow/screens/screen_manager.hpp"
#include "screenflow/testing/screen_flow_test.hpp"
#include "screenflow/testing/test_presenters.hpp"

namespace screenflow {
namespace {

using ::testing::ElementsAre;
using namespace screenflow::testkit;

class QueueTest : public ScreenFlowTest {
 protected:
  QueueTest() {
    RegisterTestViews(engine.Components());
    for (const char* key : {"HomeView", "ShopView", "RewardView", "TipView", "GiftView"}) {
      AddViewOf(key, key);
    }
    // Must be set before Boot, so that the container holds the queue when it is built.
    configureProject = [](platform::di::ContainerBuilder& builder) {
      GameQueueActionKovix::RegisterGameQueueActionService(builder);
    };
    Boot();
    RecordSignals();
    home = Finish(Manager().OpenScreen<Home>());
    Finish(Manager().GetScreen<Reward>());  // loaded: it opens without waiting for its view
    // Drops the lines from opening Home and loading Reward, so that the expected lists hold only
    // what the test causes.
    journal.clear();
  }

  GameQueueActionContext& Context() { return *Resolve<GameQueueActionContext>(); }
  GameQueueActionServices& Services() { return *Resolve<GameQueueActionServices>(); }
  std::string Current() { return NameOf(Manager().CurrentActiveScreen().Value().get()); }
  std::shared_ptr<IScreenPresenter> Top() { return Manager().CurrentActiveScreen().Value(); }
  int OpenPopups() {
    int open = 0;
    // The cast is needed because the stack of active presenters is not part of IScreenManager.
    for (const auto& p : dynamic_cast<ScreenManager&>(Manager()).ActiveScreens()) {
      open += p->Class()->isPopup && p->ScreenStatus() == ScreenStatus::Opened ? 1 : 0;
    }
    return open;
  }
  int Count(const std::string& line) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), line));
  }
  // Runs `work` once, in `phase` of the next frame.
  void InNextFrame(platform::FramePhase phase, std::function<void()> work) {
    // The id exists only after AddSystem returns, yet the callback needs it to remove itself, so
    // both share it through a pointer.
    auto id = std::make_shared<platform::FrameLoop::SystemId>();
    *id = loop.AddSystem(phase, [this, id, work = std::move(work)] {
      loop.RemoveSystem(*id);
      work();
    });
  }

  std::shared_ptr<Home> home;
};

TEST_F(QueueTest, AnActionForTheCurrentScreenStartsInTheUpdateAfterTheNextPostLateUpdate) {
  // Queued in the update of frame 1, the action waits for that frame's post-late-update phase and
  // starts in the update of frame 2, hence nothing after the first Step and the whole opening
  // after the second.
  InNextFrame(platform::FramePhase::Update, [this] {
    auto action = Context().AddScreenToQueueAction<Reward, HomeView>();
    EXPECT_EQ(action->actionId(), "ShowScreen_Reward");
    EXPECT_EQ(action->location(), "/HomeView");
    EXPECT_FALSE(action->isExecuting());
  });
  Step();
  EXPECT_THAT(journal, ElementsAre());
  Step();
  EXPECT_THAT(journal, ElementsAre("bind Reward", "overlap Home", "show Reward",
                                   "popup shown Reward", "intro RewardView", "opened RewardView"));
}

TEST_F(QueueTest, AnActionQueuedAfterThePostLateUpdateWaitsOneFrameMore) {
  // The last phase of frame 1 comes after its post-late-update, so the wait ends in that phase of
  // frame 2 and the popup opens in the update of frame 3.
  InNextFrame(platform::FramePhase::Last, [this] { Context().AddScreenToQueueAction<Reward>(); });
  Step(2);
  EXPECT_THAT(journal, ElementsAre());
  Step();
  EXPECT_EQ(Current(), "Reward");
}

TEST_F(QueueTest, TheSameIdReplacesTheWaitingActionInItsPlace) {
  auto shop = Finish(Manager().OpenScreen<Shop>());  // away from home: everything waits
  auto first = Context().AddScreenToQueueAction<Reward>("gift", "/HomeView");
  auto other = Context().AddScreenToQueueAction<Tip>("tip", "/HomeView");
  auto second =
      std::make_shared<ShowPopupQueueAction<Tip>>(Resolve<IScreenManager>(), "gift", "/HomeView");
  // The id "gift" matches the first entry, so second takes the place of first, still ahead of
  // other.
  EXPECT_FALSE(Services().Insert("/HomeView", second));
  EXPECT_THAT(Services().Waiting("/HomeView"), ElementsAre(second, other));

  auto third = Context().AddScreenToQueueAction<Reward>("third", "/HomeView");
  auto moved = std::make_shared<ShowPopupQueueAction<Reward>>(Resolve<IScreenManager>(), "third",
                                                              "/HomeView");
  // The entry with id "third" is at index 2; it is erased and its replacement goes in at 0, which
  // shifts the other two back by one.
  EXPECT_FALSE(Services().Insert("/HomeView", moved, 0));
  EXPECT_THAT(Services().Waiting("/HomeView"), ElementsAre(moved, second, other));
  EXPECT_FALSE(first->isExecuting());
}

TEST_F(QueueTest, TheNextActionWaitsUntilThePopupHasClosedAndTheScreenIsCurrentAgain) {
  Context().AddScreenToQueueAction<Reward>();
  // The first insert has already scheduled a pass, so this one only joins the list.
  Context().AddScreenToQueueAction<Tip>();
  Step(2);
  EXPECT_EQ(Current(), "Reward");
  EXPECT_EQ(Count("show Tip"), 0);
  Finish(Top()->CloseViewAsync());
  EXPECT_EQ(Current(), "Home");
  // Tip needs both Home current again and Reward's action completed, which is tested once a frame;
  // the limit of 10 leaves room for those frames.
  loop.RunUntil([&] { return Count("show Tip") == 1; }, 10);
  EXPECT_EQ(Current(), "Tip");
  EXPECT_THAT(Services().Waiting("/HomeView"), ElementsAre());
}

TEST_F(QueueTest, APopupForAScreenCoveredByAnotherPopupWaits) {
  Finish(Manager().OpenScreen<Tip>());
  Context().AddScreenToQueueAction<Reward, HomeView>();
  // More than the two frames a pass needs, so a popup that ignored its location would have shown
  // by now.
  Step(5);
  EXPECT_EQ(Count("show Reward"), 0);
  Finish(Top()->CloseViewAsync());
  // Closing Tip makes Home current again, which schedules a pass of its own, without a new insert.
  Step(2);
  EXPECT_EQ(Current(), "Reward");
}

TEST_F(QueueTest, OneLocationNeverRunsTwoActionsAtOnce) {
  // The first popup is loaded; the next two load their views first, so each becomes current a
  // frame after it starts.
  Context().AddScreenToQueueAction<Reward>();
  Context().AddScreenToQueueAction<Tip>();
  Context().AddScreenToQueueAction<Gift>(std::make_shared<LevelModel>(LevelModel{7}));
  Step(2);
  EXPECT_EQ(Current(), "Reward");
  // The three rounds close Reward, Tip and Gift in turn.
  for (int round = 0; round < 3; ++round) {
    // Closed after the late update: the pass for the screen's return runs before the closed
    // popup's action sees that its popup has closed.
    InNextFrame(platform::FramePhase::LateUpdate, [this] { Top()->CloseViewAsync().Forget(); });
    for (int frame = 0; frame < 6; ++frame) {
      Step();
      // Checked after every frame, since an overlap could last a single frame and be gone by the
      // end of the round.
      EXPECT_LE(OpenPopups(), 1) << "round " << round << ", frame " << frame;
    }
  }
  EXPECT_EQ(Count("show Tip"), 1);
  // The 7 shows that the model stored as the action's state reached the presenter's BindData.
  EXPECT_EQ(Count("bind Gift 7"), 1);
  EXPECT_EQ(Current(), "Home");
}

TEST_F(QueueTest, AFailedOpenCompletesItsActionAndTheNextOneRuns) {
  // Tip cannot be created, so its open yields no presenter. The action then skips its wait and
  // completes at once, and Reward follows, as Home has stayed current.
  failingKeys = {"TipView"};
  Context().AddScreenToQueueAction<Tip>();
  Context().AddScreenToQueueAction<Reward>();
  platform::ConsoleCapture console;
  loop.RunUntil([&] { return Current() == "Reward"; }, 20);
  EXPECT_TRUE(console.Contains("The Tip screen does not exist"));
  EXPECT_EQ(Current(), "Reward");
}

TEST_F(QueueTest, WithoutALocationAndWithoutAScreenQueuingIsAnError) {
  // The stack empties at once, so there is no current screen to take a default location from when
  // the next line queues.
  Manager().CloseAllScreen();
  EXPECT_THROW(Context().AddScreenToQueueAction<Reward>(), std::logic_error);
}

}  // namespace
}  // namespace screenflow
