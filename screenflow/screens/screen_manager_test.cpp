/*
 * Checks the screen manager inside a headless game: stacking screens and popups, closing, scene
 * changes, failed loads, views already placed in a scene and opening by class name. Opens and
 * closes are tasks, which Finish() drives by stepping the test loop. Results are read from two
 * logs: the shared journal, with the events of views, presenters and signals in order, and
 * currents, with the changes of the current screen. View templates and scene contents have to be
 * prepared before Start() or Boot(), because booting indexes the templates and loads the scene.
 */
#include "screenflow/screens/screen_manager.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/console.hpp"
#include "screenflow/screens/extension_method.hpp"
#include "screenflow/screens/screen_presenter_registry.hpp"
#include "screenflow/signals/start_loading_new_scene_signal.hpp"
#include "screenflow/testing/screen_flow_test.hpp"
#include "screenflow/testing/test_presenters.hpp"

namespace screenflow {
namespace {

using ::testing::ElementsAre;
using namespace screenflow::testkit;

// Derived tests start with the templates registered but nothing booted, so a test can still
// replace a template or add scene objects before it calls Start().
class ScreenManagerTest : public ScreenFlowTest {
 protected:
  ScreenManagerTest() {
    RegisterTestViews(engine.Components());
    // One string serves as the template key, the object name and the component class.
    for (const char* key : {"HomeView", "ShopView", "RewardView", "TipView", "LevelView"}) {
      AddViewOf(key, key);
    }
  }

  // Signals are recorded only after Boot(), so signals fired while the first scene loads stay out
  // of the journal.
  void Start() {
    Boot();
    RecordSignals();
    watch = Manager().CurrentActiveScreen().Subscribe(
        [this](const auto& p) { currents.push_back(NameOf(p.get())); });
    // Drops whatever the subscription itself delivered, so the list begins with the first screen
    // the test opens.
    currents.clear();
  }

  // Returns after the opening task has finished, at most 100 frames later; a screen that could not
  // be created comes back as null.
  template <class T>
  std::shared_ptr<T> Open() {
    return Finish(Manager().OpenScreen<T>());
  }
  void Close(IScreenPresenter& presenter) { Finish(presenter.CloseViewAsync()); }

  // Lists the stack from bottom to top, so the last name is the top screen. The reference cast
  // throws std::bad_cast if the registered manager is not a ScreenManager.
  std::vector<std::string> Stack() {
    std::vector<std::string> names;
    for (const auto& p : dynamic_cast<ScreenManager&>(Manager()).ActiveScreens()) {
      names.push_back(NameOf(p.get()));
    }
    return names;
  }
  platform::Transform* ParentOf(const IScreenPresenter& p) {
    return p.CurrentTransform()->Parent();
  }
  std::string Current() { return NameOf(Manager().CurrentActiveScreen().Value().get()); }

  std::vector<std::string> currents;
  // A member rather than a local of Start(), so the handle lives through the test body. Being
  // declared after currents, it is destroyed before the list its callback writes to.
  platform::Disposable watch;
};

TEST_F(ScreenManagerTest, AScreenOverAScreenHidesItAndClosingItOpensTheOneBeneathAgain) {
  Start();
  auto home = Open<Home>();
  journal.clear();
  auto shop = Open<Shop>();
  // The journal hears each signal once the manager has acted on it.
  EXPECT_THAT(journal, ElementsAre("bind Shop", "overlap Home", "hide HomeView", "dispose Home",
                                   "show Shop", "intro ShopView", "opened ShopView"));
  // The covered screen is Hide, not Closed: its binding was disposed, but it keeps its place in
  // the stack and its view stays under the show root.
  EXPECT_EQ(home->ScreenStatus(), ScreenStatus::Hide);
  EXPECT_THAT(Stack(), ElementsAre("Home", "Shop"));
  EXPECT_EQ(ParentOf(*home), Canvas().RootUIShowTransform());

  journal.clear();
  Close(*shop);
  // "close Shop" comes after Home has reopened because the manager answers the close signal first
  // and reopens the screen beneath while doing so.
  EXPECT_THAT(journal,
              ElementsAre("outro ShopView", "closed ShopView", "bind Home", "show Home",
                          "intro HomeView", "opened HomeView", "close Shop", "dispose Shop"));
  EXPECT_THAT(Stack(), ElementsAre("Home"));
  EXPECT_EQ(Current(), "Home");
  EXPECT_EQ(ParentOf(*shop), Canvas().RootUIClosedTransform());
  // Closing passes through "none": the current screen is emptied before the one beneath is shown.
  EXPECT_THAT(currents, ElementsAre("Home", "Shop", "none", "Home"));
}

TEST_F(ScreenManagerTest, APopupLeavesTheScreenOpenAndClosingItMakesTheScreenCurrentDirectly) {
  Start();
  auto home = Open<Home>();
  // Creates the presenter and its view in advance. Otherwise OpenScreen would first wait for the
  // template to load, and the journal could not be checked right after the call.
  Finish(Manager().GetScreen<Reward>());
  journal.clear();
  auto opening = Manager().OpenScreen<Reward>();
  EXPECT_THAT(journal,
              ElementsAre("bind Reward", "overlap Home", "show Reward", "popup shown Reward"));
  journal.clear();
  Step();  // the view shows once the frame has reached its last phase
  EXPECT_THAT(journal, ElementsAre("intro RewardView", "opened RewardView"));
  auto reward = Finish(opening);
  // Home heard "overlap" but no "hide" or "dispose", so it stays opened and visible behind the
  // popup.
  EXPECT_EQ(home->ScreenStatus(), ScreenStatus::Opened);
  EXPECT_TRUE(home->View()->visible);
  EXPECT_THAT(Stack(), ElementsAre("Home", "Reward"));
  EXPECT_EQ(ParentOf(*reward), Canvas().RootUIShowTransform());
  EXPECT_EQ(reward->CurrentTransform()->GetSiblingIndex(), 1);  // drawn above the screen

  journal.clear();
  Close(*reward);
  // There is no "show Home" here: a screen that was never hidden becomes current again without
  // being bound or shown a second time.
  EXPECT_THAT(journal, ElementsAre("outro RewardView", "closed RewardView", "popup hidden Reward",
                                   "close Reward", "dispose Reward"));
  EXPECT_THAT(currents, ElementsAre("Home", "Reward", "none", "Home"));
  EXPECT_THAT(Stack(), ElementsAre("Home"));
  EXPECT_EQ(ParentOf(*reward), Canvas().RootUIClosedTransform());
}

TEST_F(ScreenManagerTest, APopupClosedBeforeTheEndOfItsFrameNeverShowsItsView) {
  Start();
  Open<Home>();
  auto reward = Finish(Manager().GetScreen<Reward>());
  auto opening = Manager().OpenScreen<Reward>();
  // Runs in the same frame as the open, when the popup is already announced as shown but its view
  // is still waiting for the end of the frame.
  Manager().CloseAllScreen();
  // Discards the events of the close, so what follows comes from the pending open when it resumes.
  journal.clear();
  Finish(opening);
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains("intro RewardView")));
  EXPECT_FALSE(reward->View()->visible);
  EXPECT_EQ(reward->ScreenStatus(), ScreenStatus::Closed);
  EXPECT_THAT(Stack(), ElementsAre());
}

// A listener of the current screen closes the screen it is told about: the stack and the current
// screen go back to the one beneath, which was never hidden, and the closed view stays shut.
TEST_F(ScreenManagerTest, AScreenClosedWhileItIsAnnouncedLeavesTheOneBeneathCurrent) {
  Start();
  auto home = Open<Home>();
  auto shop = Finish(Manager().GetScreen<Shop>());
  // The listener runs while the open is still announcing Shop, so the close happens nested inside
  // that open. The task is forgotten because a callback cannot step the loop to wait for it.
  platform::Disposable closer = Manager().CurrentActiveScreen().Subscribe([&](const auto& p) {
    if (p == shop) shop->CloseViewAsync().Forget();
  });
  currents.clear();
  journal.clear();
  Open<Shop>();
  EXPECT_THAT(Stack(), ElementsAre("Home"));
  EXPECT_EQ(Current(), "Home");
  // Shop is announced, its nested close empties the current screen, then Home returns; the
  // interrupted open must not make Shop current again.
  EXPECT_THAT(currents, ElementsAre("Shop", "none", "Home"));
  EXPECT_EQ(home->ScreenStatus(), ScreenStatus::Opened);
  EXPECT_TRUE(home->View()->visible);
  EXPECT_EQ(shop->ScreenStatus(), ScreenStatus::Closed);
  EXPECT_FALSE(shop->View()->visible);
  // The outer open continues after the nested close, and must then neither show the closed view
  // nor hide Home.
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains("intro ShopView")));
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains("hide HomeView")));
  EXPECT_EQ(ParentOf(*shop), Canvas().RootUIClosedTransform());
}

TEST_F(ScreenManagerTest, AScreenOverAPopupHidesOnlyThePopupAndClosingItReopensThePopup) {
  Start();
  auto home = Open<Home>();
  auto reward = Open<Reward>();
  journal.clear();
  auto shop = Open<Shop>();
  EXPECT_THAT(journal,
              ElementsAre("bind Shop", "overlap Reward", "hide RewardView", "popup hidden Reward",
                          "dispose Reward", "show Shop", "intro ShopView", "opened ShopView"));
  // Only the presenter directly beneath the new screen is hidden. Home, two places down, keeps the
  // state it had under the popup.
  EXPECT_EQ(home->ScreenStatus(), ScreenStatus::Opened);
  EXPECT_THAT(Stack(), ElementsAre("Home", "Reward", "Shop"));

  journal.clear();
  // The task is kept instead of finished, so the journal can be read before a frame passes: the
  // popup is announced again at once, but its view waits for the next step.
  auto closing = shop->CloseViewAsync();
  EXPECT_THAT(journal,
              ElementsAre("outro ShopView", "closed ShopView", "bind Reward", "show Reward",
                          "popup shown Reward", "close Shop", "dispose Shop"));
  journal.clear();
  Step();
  EXPECT_THAT(journal, ElementsAre("intro RewardView", "opened RewardView"));
  Finish(closing);

  journal.clear();
  Close(*reward);
  EXPECT_EQ(Current(), "Home");
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains("show Home")));
  EXPECT_EQ(home->ScreenStatus(), ScreenStatus::Opened);
}

TEST_F(ScreenManagerTest, AnOverlayPopupGoesUnderTheOverlayRoot) {
  Start();
  Open<Home>();
  auto tip = Open<Tip>();
  EXPECT_EQ(ParentOf(*tip), Canvas().RootUIOverlayTransform());
  // The root is chosen for each popup: an ordinary one goes under the show root even while an
  // overlay popup is open.
  auto reward = Open<Reward>();
  EXPECT_EQ(ParentOf(*reward), Canvas().RootUIShowTransform());
}

TEST_F(ScreenManagerTest, TwoOpensOfOneTypeShareOneCreationAndShowOnce) {
  Start();
  // Neither call is awaited, so the second request arrives while the first is still creating the
  // view.
  auto first = Manager().OpenScreen<Home>();
  auto second = Manager().OpenScreen<Home>();
  EXPECT_FALSE(first.IsCompleted());  // the view template loads in the next frame
  auto a = Finish(first);
  auto b = Finish(second);
  EXPECT_EQ(a, b);
  EXPECT_EQ(Canvas().RootUIShowTransform()->ChildCount(), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "show Home"), 1);
  // Both opens bind, but the second finds the presenter already opened and stops there, which
  // leaves one "show Home" and one view under the root.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "bind Home"), 2);
  EXPECT_THAT(Stack(), ElementsAre("Home"));
}

TEST_F(ScreenManagerTest, CloseAllEmptiesTheStackAtOnceAndDisposesEachBindingOnce) {
  Start();
  auto home = Open<Home>();
  auto reward = Open<Reward>();
  auto shop = Open<Shop>();  // hides (and disposes) the popup
  // Holds the outros open, which separates what CloseAllScreen does at once from what waits for
  // the animations.
  ScriptedView::holdAnimations = true;
  journal.clear();
  Manager().CloseAllScreen();
  EXPECT_THAT(Stack(), ElementsAre());
  EXPECT_EQ(Current(), "none");
  EXPECT_THAT(journal, ElementsAre("outro HomeView", "outro RewardView", "outro ShopView"));

  journal.clear();
  ScriptedView::ReleaseAnimations();
  // Reward has no "dispose" because it was already disposed when Shop hid it. Home was only
  // overlapped by the popup, so its binding is still live and is disposed here.
  EXPECT_THAT(journal, ElementsAre("closed HomeView", "close Home", "dispose Home",
                                   "closed RewardView", "popup hidden Reward", "close Reward",
                                   "closed ShopView", "close Shop", "dispose Shop"));
  for (const auto& p :
       std::initializer_list<std::shared_ptr<IScreenPresenter>>{home, reward, shop}) {
    EXPECT_EQ(ParentOf(*p), Canvas().RootUIClosedTransform());
  }
}

TEST_F(ScreenManagerTest, CloseAllAsyncCompletesWhenEveryOutroHasEnded) {
  Start();
  Open<Home>();
  Open<Reward>();
  ScriptedView::holdAnimations = true;
  auto closing = Manager().CloseAllScreenAsync();
  EXPECT_EQ(Current(), "none");
  EXPECT_FALSE(closing.IsCompleted());
  ScriptedView::ReleaseAnimations();
  // No frame is stepped in between: the task completes as soon as the last held outro is released.
  EXPECT_TRUE(closing.IsCompleted());
}

TEST_F(ScreenManagerTest, ASceneChangeForgetsEveryPresenterAndDisposesOnlyTheOpenOnes) {
  Start();
  auto home = Open<Home>();
  auto shop = Open<Shop>();
  journal.clear();
  // The scene name is the first part of a screen id, so it is changed before the signal; a
  // presenter created later gets "1.MainScene/HomeView".
  SceneDirector::CurrentSceneName() = "1.MainScene";
  Bus().Fire<StartLoadingNewSceneSignal>();
  // Home was disposed when Shop hid it, so Shop holds the one open binding.
  EXPECT_THAT(journal, ElementsAre("dispose Shop"));
  EXPECT_EQ(Current(), "none");
  EXPECT_THAT(Stack(), ElementsAre());

  journal.clear();
  LoadScene("1.MainScene");  // the old views go with the old scene; nothing else is disposed
  EXPECT_THAT(journal, ElementsAre());
  // The test's own pointer keeps the old presenter alive although the manager has forgotten it;
  // its view is gone with the scene.
  EXPECT_EQ(home->View(), nullptr);
  auto again = Open<Home>();
  EXPECT_NE(again, home);
  EXPECT_EQ(again->ScreenId(), "1.MainScene/HomeView");
  // The old presenter keeps the id made while the scene name was empty.
  EXPECT_EQ(home->ScreenId(), "/HomeView");
  EXPECT_THAT(Stack(), ElementsAre("Home"));
}

TEST_F(ScreenManagerTest, DestroyingACachedViewMakesTheManagerForgetItsPresenter) {
  Start();
  auto home = Open<Home>();
  auto shop = Open<Shop>();
  journal.clear();
  platform::Destroy(&shop->View()->GetGameObject());
  // The frame lets the destruction take effect before the journal is read.
  Step();
  EXPECT_THAT(journal, ElementsAre("destroyed Shop"));
  EXPECT_THAT(Stack(), ElementsAre("Home"));
  // A different object shows that the cache entry was dropped along with the place in the stack.
  EXPECT_NE(Open<Shop>(), shop);
}

TEST_F(ScreenManagerTest, AFailedCreationCachesNothingAndTheNextRequestTriesAgain) {
  // The key remains in the catalogue, but its loader throws, which imitates a template that cannot
  // be read.
  failingKeys = {"RewardView"};
  // Replaces the constructor's template with an object that loads but carries no view component, a
  // second way for a creation to fail.
  AddView("ShopView", {{"name", "ShopView"}, {"rect", platform::Json::object()}});  // no view
  Start();
  platform::ConsoleCapture console;
  EXPECT_EQ(Open<Reward>(), nullptr);
  EXPECT_TRUE(console.Contains("could not be loaded"));
  EXPECT_TRUE(console.Contains("The Reward screen does not exist"));
  // The two calls report failure differently: OpenScreen logs it and gives null, while the task of
  // GetScreen throws.
  EXPECT_THROW(Finish(Manager().GetScreen<Reward>()), std::runtime_error);

  failingKeys.clear();  // the template can be read now
  auto reward = Open<Reward>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->ScreenStatus(), ScreenStatus::Opened);

  EXPECT_EQ(Open<Shop>(), nullptr);
  EXPECT_TRUE(console.Contains("has no usable view for Shop"));
  // Gives the rejected ShopView object a frame to go away before the children are counted.
  Step();
  EXPECT_EQ(Canvas().RootUIShowTransform()->ChildCount(), 1);  // the popup's view only
  EXPECT_THAT(Stack(), ElementsAre("Reward"));
}

TEST_F(ScreenManagerTest, OpeningAnOpenPresenterOnlyBindsItsDataAgain) {
  Start();
  auto home = Open<Home>();
  auto level = Finish(Manager().OpenScreen<Level>(std::make_shared<LevelModel>(LevelModel{1})));
  journal.clear();
  Finish(Manager().OpenScreen<Level>(std::make_shared<LevelModel>(LevelModel{2})));
  Finish(Manager().OpenScreen<Level>());  // no model: the last one again
  // The first entry comes from the new model and the second from the open without one. No "show"
  // or "overlap" appears, as Level was already open on top.
  EXPECT_THAT(journal, ElementsAre("bind Level 2", "bind Level 2"));
  EXPECT_THAT(Stack(), ElementsAre("Home", "Level"));
}

TEST_F(ScreenManagerTest, ReopeningAHiddenPresenterBeneathTheTopMovesItToTheTop) {
  Start();
  auto home = Open<Home>();
  auto shop = Open<Shop>();
  Open<Home>();
  // The entry is moved, not added twice: [Home, Shop] becomes [Shop, Home], and Shop is now the
  // hidden one.
  EXPECT_THAT(Stack(), ElementsAre("Shop", "Home"));
  EXPECT_EQ(shop->ScreenStatus(), ScreenStatus::Hide);
  EXPECT_EQ(Current(), "Home");
}

TEST_F(ScreenManagerTest, AModelOpenOfTheScreenBeneathAPopupKeepsThePopupOnTop) {
  Start();
  auto level = Finish(Manager().OpenScreen<Level>(std::make_shared<LevelModel>(LevelModel{1})));
  auto reward = Open<Reward>();
  Finish(Manager().OpenScreen<Level>(std::make_shared<LevelModel>(LevelModel{2})));
  // Level is still opened beneath the popup, so the new model is only bound; raising its view as
  // well would draw it over Reward.
  EXPECT_GT(reward->CurrentTransform()->GetSiblingIndex(),
            level->CurrentTransform()->GetSiblingIndex());
  EXPECT_EQ(Current(), "Reward");
}

// Boots a scene whose scope binds Home to a view already present. It calls Boot() directly instead
// of Start(), so currents stays empty in these tests.
class ManualScreenTest : public ScreenManagerTest {
 protected:
  // The loading scene holds its home view already, under the show root.
  void StartWithPlacedView(bool bindData) {
    sceneObjects["Loading"] = {{{"name", "HomeView"},
                                {"rect", platform::Json::object()},
                                {"components", {{{"class", "HomeView"}}}}}};
    // Has to be set before Boot(), since the scene scope reads it while the scene loads.
    TestSceneScope::configure = [bindData](platform::di::ContainerBuilder& builder) {
      ExtensionMethod::InitScreenManually<Home>(builder, bindData);
    };
    Boot("Loading");
    RecordSignals();
  }
};

TEST_F(ManualScreenTest, APresenterBoundToAPlacedViewStaysClosedUntilOpened) {
  // Done before booting, so the key never enters the catalogue and a load of it could not succeed.
  prefabs.erase("HomeView");  // nothing to load: the placed view serves
  StartWithPlacedView(true);
  // Binding data does not open the presenter: it is cached and bound, but stays Closed and off the
  // stack.
  EXPECT_THAT(journal, ElementsAre("bind Home"));
  auto home = Finish(Manager().GetScreen<Home>());
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->ScreenStatus(), ScreenStatus::Closed);
  EXPECT_THAT(Stack(), ElementsAre());
  EXPECT_EQ(Open<Home>(), home);
  EXPECT_THAT(Stack(), ElementsAre("Home"));
  EXPECT_EQ(home->ScreenId(), "/HomeView");
}

TEST_F(ManualScreenTest, ASecondManualPresenterOfACachedClassIsDropped) {
  StartWithPlacedView(false);
  auto home = Finish(Manager().GetScreen<Home>());
  auto other = CreatePresenter<Home>(*framework::DIExtensions::GetCurrentContainer());
  // Asks for a data bind too, so an accepted presenter would leave "bind Home" in the journal,
  // which is expected to stay empty.
  Bus().Fire(ManualInitScreenSignal{other, true});
  EXPECT_EQ(Finish(Manager().GetScreen<Home>()), home);
  EXPECT_EQ(other->View(), nullptr);
  EXPECT_THAT(journal, ElementsAre());
}

TEST_F(ManualScreenTest, WithoutThePlacedViewThePresenterIsNotCachedAndOpeningLoadsTheView) {
  // Created before Boot(), because the message is logged while the scene loads.
  platform::ConsoleCapture console;
  TestSceneScope::configure = [](platform::di::ContainerBuilder& builder) {
    ExtensionMethod::InitScreenManually<Home>(builder, false);
  };
  Boot("Loading");
  EXPECT_TRUE(
      console.Contains("The HomeView object may be not instantiated in the RootUICanvas!!!"));
  // Nothing was cached for the missing view, so this open creates a presenter in the usual way
  // from the HomeView template.
  auto home = Open<Home>();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->ScreenStatus(), ScreenStatus::Opened);
}

TEST_F(ScreenManagerTest, TheRegistryOpensOnlyListedClassesByName) {
  Start();
  auto registry = Resolve<ScreenPresenterRegistry>();
  registry->Register<Home, Reward>();
  auto home = Finish(registry->OpenScreen("Home"));
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->ScreenStatus(), ScreenStatus::Opened);
  platform::ConsoleCapture console;
  // Shop has a class and a working template; it is refused solely because it was not registered by
  // name.
  EXPECT_EQ(Finish(registry->OpenScreen("Shop")), nullptr);
  EXPECT_TRUE(console.Contains("No screen presenter is named Shop"));
  // Already listed by RegisterScreenManager, without a call from this test.
  EXPECT_NE(registry->Find("NotificationPopupPresenter"), nullptr);
  EXPECT_THAT(Stack(), ElementsAre("Home"));
}

}  // namespace
}  // namespace screenflow
