/*
 * Checks the open, close and hide sequences of the screen and popup bases, mostly by comparing a
 * journal of bindings, signals and animations with the expected order. Make hands out a presenter
 * with an emptied journal, so a test sees only the entries it causes. Holding the animations parks
 * a task in its intro or outro, which lets a second call arrive midway; releasing them lets the
 * first one finish.
 */
#include "screenflow/presenters/base_screen_presenter.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/composite_disposable.hpp"
#include "platform/core/console.hpp"
#include "platform/core/reactive_property.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/presenters/base_popup_presenter.hpp"
#include "screenflow/testing/screen_flow_test.hpp"
#include "screenflow/testing/test_presenters.hpp"

namespace screenflow {
namespace {

using ::testing::ElementsAre;
using namespace screenflow::testkit;

class FailingBind final : public BaseScreenPresenter<ShopView> {
 public:
  static constexpr ScreenInfoAttribute kScreenInfo{"ShopView"};
  using BaseScreenPresenter::BaseScreenPresenter;
  // Not a coroutine, so it throws during the call itself; the exception is caught by the task of
  // the OpenViewAsync that made the call.
  platform::Task<> BindData() override { throw std::runtime_error("no data"); }
};

// Subscribes to a signal, a button of its view and a reactive value on every binding, collects
// the three in one group and releases them with one call in Dispose.
class Wallet final : public BaseScreenPresenter<ShopView> {
 public:
  static constexpr ScreenInfoAttribute kScreenInfo{"ShopView"};
  using BaseScreenPresenter::BaseScreenPresenter;

  platform::Task<> BindData() override {
    auto& buy = View()->GetGameObject().AddComponent<platform::ui::Button>();
    button = &buy;
    subscriptions.Add(SignalBus()->Subscribe<PopupShowedSignal>(this, &Wallet::OnPopupShowed));
    subscriptions.Add(buy.OnClick().AddListener(this, &Wallet::OnBuy));
    // Subscribing delivers the current value at once, so a binding alone already records 0. The
    // handlers below record negative marks, which keeps them apart from coin values.
    subscriptions.Add(coins.Subscribe([this](int value) { heard.push_back(value); }));
    return platform::CompletedTask();
  }
  void Dispose() override {
    subscriptions.Clear();
    BaseScreenPresenter::Dispose();
  }

  // Opens the protected bus accessor to the test, which fires signals on the same bus the
  // presenter subscribed to.
  framework::SignalBus& Bus() const { return *SignalBus(); }
  void OnPopupShowed() { heard.push_back(-1); }
  void OnBuy() { heard.push_back(-2); }

  platform::ReactiveProperty<int> coins{0};
  platform::ui::Button* button = nullptr;
  std::vector<int> heard;

 private:
  platform::CompositeDisposable subscriptions;
};

class PresenterTest : public ScreenFlowTest {
 protected:
  PresenterTest() {
    RegisterTestViews(engine.Components());
    for (const char* key : {"HomeView", "ShopView", "RewardView", "LevelView"}) {
      AddViewOf(key, key);
    }
    Boot();
    RecordSignals();
  }

  template <class T>
  std::shared_ptr<T> Make() {
    // Cleared after the presenter is made, so entries from its creation do not count.
    auto presenter = Finish(Manager().GetScreen<T>());
    journal.clear();
    return presenter;
  }
};

TEST_F(PresenterTest, DisposingReleasesEverySubscriptionInOneCall) {
  auto wallet = Make<Wallet>();
  Finish(wallet->OpenViewAsync());
  auto& bus = wallet->Bus();
  bus.Fire<PopupShowedSignal>();
  wallet->button->OnClick().Invoke();
  wallet->coins.SetValue(5);
  // 0 comes from the binding, -1 from the popup signal, -2 from the button and 5 from the new coin
  // value.
  EXPECT_THAT(wallet->heard, ElementsAre(0, -1, -2, 5));

  Finish(wallet->CloseViewAsync());  // disposes the presenter
  wallet->heard.clear();
  bus.Fire<PopupShowedSignal>();
  wallet->button->OnClick().Invoke();
  wallet->coins.SetValue(6);
  EXPECT_THAT(wallet->heard, ElementsAre());
  // The signal subscription is gone from the bus too: the same callback may subscribe again.
  EXPECT_NO_THROW(bus.Subscribe<PopupShowedSignal>(wallet.get(), &Wallet::OnPopupShowed));
  // Removed by hand, because the presenter's group was cleared by the close and does not hold this
  // subscription.
  bus.Unsubscribe<PopupShowedSignal>(wallet.get(), &Wallet::OnPopupShowed);
}

TEST_F(PresenterTest, AnOpenDuringTheIntroOnlyBindsTheDataAgain) {
  auto home = Make<Home>();
  ScriptedView::holdAnimations = true;
  auto first = home->OpenViewAsync();
  auto second = home->OpenViewAsync();
  // The first open has set Opened and waits in the intro. The second binds, finds that status in
  // BeginOpen and returns without a signal or an intro, hence the second "bind Home" before
  // "opened HomeView".
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_FALSE(first.IsCompleted());
  ScriptedView::ReleaseAnimations();
  EXPECT_THAT(journal, ElementsAre("bind Home", "show Home", "intro HomeView", "bind Home",
                                   "opened HomeView"));
}

TEST_F(PresenterTest, TwoClosesPlayOneOutroAndDisposeOnce) {
  auto home = Make<Home>();
  Finish(home->OpenViewAsync());
  ScriptedView::holdAnimations = true;
  journal.clear();
  auto first = home->CloseViewAsync();
  auto second = home->CloseViewAsync();
  // The first close set Closed before its outro began, so BeginClose turns the second away at
  // once.
  EXPECT_TRUE(second.IsCompleted());
  ScriptedView::ReleaseAnimations();
  EXPECT_THAT(journal,
              ElementsAre("outro HomeView", "closed HomeView", "close Home", "dispose Home"));
  EXPECT_EQ(home->ScreenStatus(), ScreenStatus::Closed);
}

TEST_F(PresenterTest, AHiddenScreenOpensAgainWithItsSignalAndIntro) {
  auto home = Make<Home>();
  Finish(home->OpenViewAsync());
  home->HideView();
  // The second hide finds the status Hide and does nothing. Hide is not Opened, though, so the
  // later open runs the full sequence.
  home->HideView();
  EXPECT_EQ(home->ScreenStatus(), ScreenStatus::Hide);
  journal.clear();
  Finish(home->OpenViewAsync());
  EXPECT_THAT(journal, ElementsAre("bind Home", "show Home", "intro HomeView", "opened HomeView"));
}

TEST_F(PresenterTest, AModelPresenterWithoutAModelWarnsAndOpensUnbound) {
  auto level = Make<Level>();
  platform::ConsoleCapture console;
  Finish(level->OpenViewAsync());
  EXPECT_TRUE(console.Contains("Level don't have Model!!!"));
  // No "bind Level" appears, yet the show signal and the intro still run.
  EXPECT_THAT(journal, ElementsAre("show Level", "intro LevelView", "opened LevelView"));
}

TEST_F(PresenterTest, AFailedBindingReachesTheCallerAndLeavesTheStatus) {
  auto failing = Make<FailingBind>();
  auto open = failing->OpenViewAsync();
  EXPECT_THROW(open.Result(), std::runtime_error);
  // BindData is awaited before BeginOpen, so a failure there comes before any status change or
  // show signal.
  EXPECT_EQ(failing->ScreenStatus(), ScreenStatus::Closed);
  EXPECT_THAT(journal, ElementsAre());
}

TEST_F(PresenterTest, APopupOpenedAgainBindsWithoutSignalsOrFrameWait) {
  auto reward = Make<Reward>();
  Finish(reward->OpenViewAsync());
  journal.clear();
  auto again = reward->OpenViewAsync();
  // Completed without a frame step: BeginOpen returns false before the popup signal and the wait
  // for the last phase.
  EXPECT_TRUE(again.IsCompleted());
  EXPECT_THAT(journal, ElementsAre("bind Reward"));
}

TEST_F(PresenterTest, APopupHiddenTwiceAnnouncesAndDisposesOnce) {
  auto reward = Make<Reward>();
  Finish(reward->OpenViewAsync());
  journal.clear();
  reward->HideView();
  reward->HideView();
  // The popup signal goes out before the disposal, and the second hide adds no entry because
  // BeginHide refuses it.
  EXPECT_THAT(journal, ElementsAre("hide RewardView", "popup hidden Reward", "dispose Reward"));
}

TEST_F(PresenterTest, AHideDuringTheOutroLeavesTheClosingPopupToItsOutro) {
  auto reward = Make<Reward>();
  Finish(reward->OpenViewAsync());
  ScriptedView::holdAnimations = true;
  journal.clear();
  auto closing = reward->CloseViewAsync();
  // The status is already Closed while the outro is held, so this hide is refused. Otherwise the
  // popup would announce itself hidden and be disposed here, ahead of its own close signal.
  reward->HideView();
  ScriptedView::ReleaseAnimations();
  EXPECT_THAT(journal, ElementsAre("outro RewardView", "closed RewardView", "popup hidden Reward",
                                   "close Reward", "dispose Reward"));
  EXPECT_EQ(reward->ScreenStatus(), ScreenStatus::Closed);
}

TEST_F(PresenterTest, AViewNotReadyYetIsFollowedOnceItHasWoken) {
  auto home = CreatePresenter<Home>(*framework::DIExtensions::GetCurrentContainer());
  auto& object = engine.CreateGameObject("Asleep", nullptr, platform::TransformKind::Rect);
  // Inactive while the view is added, so the view has not woken when SetView receives it and the
  // presenter has to wait for it.
  object.SetActive(false);
  auto& view = object.AddComponent<HomeView>();
  home->SetView(&view);
  // The view and its id are kept at once; only OnViewReady is put off.
  EXPECT_EQ(home->View(), &view);
  EXPECT_EQ(home->ScreenId(), "/HomeView");
  object.SetActive(true);
  // This step lets the wait see the woken view and run OnViewReady, which adds the destruction
  // listener. Without it, the destroy below would leave no "destroyed Home" entry.
  Step();
  platform::Destroy(&object);
  Step();
  EXPECT_THAT(journal, ElementsAre("destroyed Home"));
}

TEST_F(PresenterTest, AViewOfAnotherTypeLeavesThePresenterWithoutOne) {
  auto home = CreatePresenter<Home>(*framework::DIExtensions::GetCurrentContainer());
  auto& view = engine.CreateGameObject("Shop", nullptr, platform::TransformKind::Rect)
                   .AddComponent<ShopView>();
  platform::ConsoleCapture console;
  home->SetView(&view);
  // The failed cast returns before anything is stored, so the transform is null too and the
  // mistake shows only on the console.
  EXPECT_EQ(home->View(), nullptr);
  EXPECT_EQ(home->CurrentTransform(), nullptr);
  EXPECT_TRUE(console.Contains("Home needs a view of type HomeView"));
}

}  // namespace
}  // namespace screenflow
