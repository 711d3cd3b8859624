/*
 * Presses the notice's buttons on a booted screen flow and checks what was recorded. Open supplies
 * a model whose callbacks each append a word to one list, so the list shows both which ran and in
 * what order, while the audio double keeps the names of the sounds. WaitClosed lets the outro end
 * before a test reopens the popup or finishes.
 */
#include "screenflow/notification/notification_popup_presenter.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/core/canvas_group.hpp"
#include "screenflow/testing/screen_flow_test.hpp"

namespace screenflow {
namespace {

using ::testing::ElementsAre;
using namespace screenflow::testkit;

// Keeps the sound names in call order and drops the other arguments; pausing and resuming do
// nothing.
class RecordingAudio final : public framework::IAudioService {
 public:
  void PlaySound(std::string name, bool, float, float, bool) override {
    played.push_back(std::move(name));
  }
  void PauseEverything() override {}
  void ResumeEverything() override {}
  std::vector<std::string> played;
};

// The notice with the game's own "UIPopupNotice" template.
class NotificationPopupTest : public ScreenFlowTest {
 protected:
  NotificationPopupTest() {
    UseContent();
    // Set before Boot, so that the presenter's audio dependency resolves to the recorder.
    configureProject = [this](platform::di::ContainerBuilder& builder) {
      builder.RegisterInstance<framework::IAudioService>(audio);
    };
    Boot();
  }

  std::shared_ptr<NotificationPopupPresenter> Open(NotificationType type) {
    auto model = std::make_shared<NotificationPopupModel>();
    model->Title = "Oh no";
    model->Content = "No connection";
    model->Type = type;
    model->OkNoticeAction = [this] { actions.push_back("ok notice"); };
    model->OkAction = [this] { actions.push_back("ok"); };
    model->CancelAction = [this] { actions.push_back("cancel"); };
    model->CloseAction = [this] { actions.push_back("close"); };
    return Finish(Manager().OpenScreen<NotificationPopupPresenter>(std::move(model)));
  }
  void WaitClosed(const NotificationPopupPresenter& popup) {
    // The status already turns Closed when the close starts, so the wait watches for the move
    // under the closed root instead.
    loop.RunUntil(
        [&] { return popup.CurrentTransform()->Parent() == Canvas().RootUIClosedTransform(); },
        100);
  }

  std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
  std::vector<std::string> actions;
};

TEST_F(NotificationPopupTest, TheTypeShowsOneButtonGroupAndTheTextsAreTheModels) {
  auto popup = Open(NotificationType::Option);
  NotificationPopupUIView& view = *popup->View();
  EXPECT_EQ(view.TxtTitle()->GetText(), "Oh no");
  EXPECT_EQ(view.TxtContent()->GetText(), "No connection");
  EXPECT_TRUE(view.NoticeObj()->ActiveSelf());
  EXPECT_FALSE(view.CloseObj()->ActiveSelf());
  EXPECT_EQ(popup->CurrentTransform()->Parent(), Canvas().RootUIOverlayTransform());

  view.BtnCancel()->OnClick().Invoke();
  WaitClosed(*popup);
  popup = Open(NotificationType::Close);
  // The view reference dates from the first opening: the second one is expected to reuse the same
  // view with its groups swapped.
  EXPECT_FALSE(view.NoticeObj()->ActiveSelf());
  EXPECT_TRUE(view.CloseObj()->ActiveSelf());
}

TEST_F(NotificationPopupTest, TheOptionButtonClicksOnceClosesAndThenRunsItsAction) {
  auto popup = Open(NotificationType::Option);
  popup->View()->BtnOkNotice()->OnClick().Invoke();
  EXPECT_THAT(audio->played, ElementsAre("button_click"));
  // No frame runs between the press and these checks: the status and both actions must be settled
  // inside the click.
  EXPECT_EQ(popup->ScreenStatus(), ScreenStatus::Closed);
  EXPECT_THAT(actions, ElementsAre("close", "ok notice"));
  WaitClosed(*popup);
}

TEST_F(NotificationPopupTest, TheCancelButtonCancels) {
  auto popup = Open(NotificationType::Close);
  popup->View()->BtnCancel()->OnClick().Invoke();
  EXPECT_THAT(audio->played, ElementsAre("button_click"));
  EXPECT_THAT(actions, ElementsAre("close", "cancel"));
  WaitClosed(*popup);
}

TEST_F(NotificationPopupTest, APressRunsItsHandlerOnceHoweverOftenThePopupWasOpened) {
  auto popup = Open(NotificationType::Close);
  popup->View()->BtnOk()->OnClick().Invoke();
  WaitClosed(*popup);
  Open(NotificationType::Close);
  Open(NotificationType::Close);  // opened again while open: bound again
  // Drops the "close" and "ok" of the first press. If the third opening had added a second set of
  // handlers, the next press would record "close", "ok", "close", "ok".
  actions.clear();
  popup->View()->BtnOk()->OnClick().Invoke();
  EXPECT_THAT(actions, ElementsAre("close", "ok"));
  WaitClosed(*popup);
  EXPECT_EQ(popup->View()->BtnOk()->OnClick().ListenerCount(), 0);
}

// Opened and closed within one frame (a close-all right after an open): the notice never shows,
// so it neither covers the screen nor takes its touches.
TEST_F(NotificationPopupTest, ANoticeClosedInTheFrameOfItsOpenStaysHiddenAndLetsTouchesThrough) {
  // Has the presenter and its view made beforehand, so that their creation does not hold up the
  // open below.
  Finish(Manager().GetScreen<NotificationPopupPresenter>());
  auto model = std::make_shared<NotificationPopupModel>();
  model->Type = NotificationType::Close;
  auto opening = Manager().OpenScreen<NotificationPopupPresenter>(std::move(model));
  // The open is still waiting for the frame's last phase. The close sets the status to Closed, and
  // the resumed open then returns before showing the view.
  Manager().CloseAllScreen();
  auto popup = Finish(opening);
  // Runs past that wait, since a view shown late would otherwise escape the checks.
  loop.RunFor(1);
  EXPECT_EQ(popup->ScreenStatus(), ScreenStatus::Closed);
  auto* group = popup->View()->GetComponent<platform::ui::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->Alpha(), 0);
  EXPECT_FALSE(group->BlocksRaycasts());
}

}  // namespace
}  // namespace screenflow
