/*
 * Drives the popup through its real button and a fake connection flag, advancing the loop by set
 * amounts so that each read and the timeout can be placed in time. State() folds the texts, the
 * button's lock and the images into one string, which the tests compare with kError or
 * kConnecting.
 */
#include "metagame_screens/connection/tavex_connect_error_presenter.hpp"

#include <gtest/gtest.h>

#include "metagame/testing/tavex_ui_test.hpp"
#include "metagame_screens/metagame_screens_components.hpp"
#include "metagame_screens/testing/press.hpp"
#include "services/testing/recording_analytics.hpp"

namespace metagame_screens {
namespace {

// A test flips available between two reads to drop or restore the connection.
class FakeInternet final : public metagame::IInternetService {
 public:
  bool IsInternetAvailable() const override { return available; }
  bool IsDifferentDay(platform::DateTime, platform::DateTime) const override { return false; }
  bool available = false;
};

class ConnectErrorPopupTest : public metagame::testing::TavexUiTest {
 protected:
  ConnectErrorPopupTest() {
    RegisterMetagameScreensComponents(engine.Components());
    // Default member initializers have already run here, so internet and analytics exist, and the
    // container gets the same objects that the tests later change and inspect. The popup is opened
    // only after Boot.
    configureProject = [this](platform::di::ContainerBuilder& builder) {
      builder.RegisterInstance<metagame::IInternetService>(internet);
      builder.RegisterInstance<services::IAnalyticServices>(analytics);
      builder.RegisterInstance(std::make_shared<metagame::TavexSoundServices>());
    };
    Boot();
    popup = Finish(Manager().OpenScreen<TavexConnectErrorPresenter>());
  }

  TavexConnectErrorPopupView& View() { return *popup->View(); }
  bool IsOpen() const { return popup->ScreenStatus() == screenflow::ScreenStatus::Opened; }
  void PressReconnect() { testing::Press(*View().Reconnect); }
  // The texts and images shown, and whether Reconnect takes a click.
  std::string State() {
    auto& view = View();
    return view.Message->GetText() + " | " + view.ButtonText->GetText() + " | " +
           (view.Reconnect->Interactable() ? "clickable" : "locked") + " | " +
           (view.ConnectErrorImage->GetGameObject().ActiveSelf() ? "error image" : "") +
           (view.ConnectingImage->GetGameObject().ActiveSelf() ? "connecting image" : "");
  }

  static constexpr const char* kError =
      "Your connection has been lost!\nCheck your internet connection and try again | Reconnect | "
      "clickable | error image";
  static constexpr const char* kConnecting =
      "Trying to reconnect...\nPlease wait... | Reconnecting | locked | connecting image";

  std::shared_ptr<FakeInternet> internet = std::make_shared<FakeInternet>();
  std::shared_ptr<services::testing::RecordingAnalytics> analytics =
      std::make_shared<services::testing::RecordingAnalytics>();
  std::shared_ptr<TavexConnectErrorPresenter> popup;
};

TEST_F(ConnectErrorPopupTest, OpensInTheErrorStateAndItsButtonClicksLikeEveryTemplateButton) {
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(State(), kError);
  PressReconnect();
  // Exactly one event also means that opening the popup recorded none.
  ASSERT_EQ(analytics->events.size(), 1u);
  EXPECT_EQ(analytics->events[0]->EventClassName(), "ButtonClick");
}

TEST_F(ConnectErrorPopupTest, AConnectionBackIsSeenAtTheFirstReadAndClosesThePopup) {
  PressReconnect();
  EXPECT_EQ(State(), kConnecting);
  PressReconnect();  // locked: no second attempt
  loop.RunFor(0.5);
  internet->available = true;
  loop.RunFor(0.35);  // 0.85 s after the click: not read yet
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(State(), kConnecting);
  loop.RunFor(0.1);  // the first read, 0.9 s after the click
  EXPECT_FALSE(IsOpen());
}

TEST_F(ConnectErrorPopupTest, WithoutAConnectionTheAttemptTimesOutAfterFiveSecondsOfRealTime) {
  // At scale zero a timer on scaled time would never reach its limit, so the return to the error
  // state shows that real time is counted.
  loop.SetTimeScale(0);  // the attempt runs on real time
  PressReconnect();
  // 4.95 s is still under the 5 s limit and the next step reaches 5.05 s, so the two checks pin
  // the timeout to a tenth of a second.
  loop.RunFor(4.95);
  EXPECT_EQ(State(), kConnecting);
  loop.RunFor(0.1);
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(State(), kError);

  PressReconnect();  // clickable again: a new attempt
  EXPECT_EQ(State(), kConnecting);
}

TEST_F(ConnectErrorPopupTest, TheFlagIsReadOnceASecondSoAFlickerBetweenReadsIsMissed) {
  PressReconnect();
  loop.RunFor(1.0);  // first read at 0.9 s: offline
  // The connection is back only from 1.0 s to 1.5 s, between the two reads; a poll on every frame
  // would have closed the popup.
  internet->available = true;
  loop.RunFor(0.5);
  internet->available = false;
  loop.RunFor(0.6);  // second read at 1.9 s: offline again
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(State(), kConnecting);
}

TEST_F(ConnectErrorPopupTest, OpeningAgainShowsTheErrorStateButNotOverARunningAttempt) {
  PressReconnect();
  Finish(Manager().OpenScreen<TavexConnectErrorPresenter>());
  EXPECT_EQ(State(), kConnecting);  // the attempt's own state, Reconnect still locked
  // Counted from the click, this passes the limit, so opening the popup again neither restarted
  // nor prolonged the attempt.
  loop.RunFor(5.1);
  EXPECT_EQ(State(), kError);

  internet->available = true;
  PressReconnect();
  loop.RunFor(1.0);
  ASSERT_FALSE(IsOpen());
  loop.RunFor(0.5);  // its outro
  // A successful attempt closes the popup without repainting it, so the error state seen after
  // this opening comes from BindData.
  Finish(Manager().OpenScreen<TavexConnectErrorPresenter>());
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(State(), kError);
}

}  // namespace
}  // namespace metagame_screens
