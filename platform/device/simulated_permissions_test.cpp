/*
 * Checks the simulated permissions as an app would see them: ask, wait a frame, read the answer.
 * The fixture denies the camera and leaves other permissions to the default answer. The tests then
 * change the live settings between requests to see which earlier answers persist.
 */
#include "platform/device/simulated_permissions.hpp"

#include <gtest/gtest.h>

#include "platform/core/testing/test_loop.hpp"

namespace platform::device {
namespace {

constexpr const char* kCamera = "android.permission.CAMERA";

class SimulatedPermissionsTest : public testing::Test {
 protected:
  // The answer the callbacks give, delivered after a frame.
  std::string Ask(const std::string& permission) {
    std::string answer;
    permissions_.RequestPermission(
        permission, {[&](const std::string&) { answer = "granted"; },
                     [&](const std::string&) { answer = "denied"; },
                     [&](const std::string&) { answer = "denied, don't ask again"; }});
    // Still empty here: a callback run inside RequestPermission itself would fail this check.
    EXPECT_EQ(answer, "");
    // The callbacks write to a local by reference, so they have to run before Ask returns.
    loop_.Step(TestLoop::kFrame);
    return answer;
  }

  static PermissionSettings Settings() {
    PermissionSettings settings;
    // Differs from the default of 33, so the test can tell that the value came from these
    // settings.
    settings.SdkLevel = 26;
    settings.Answers[kCamera] = PermissionAnswer::Denied;
    return settings;
  }

  // Declared before permissions_, which keeps a reference to it and so must be built after it and
  // destroyed before it.
  TestLoop loop_;
  SimulatedPermissions permissions_{Settings(), loop_};
};

TEST_F(SimulatedPermissionsTest, AnswersAsTheUserWouldOnALaterFrame) {
  EXPECT_EQ(permissions_.SdkLevel(), 26);
  EXPECT_EQ(Ask(kCamera), "denied");
  EXPECT_FALSE(permissions_.IsAuthorized(kCamera));
  EXPECT_EQ(Ask(kCamera), "denied");  // asked again: a plain denial does not stick

  // No entry in Answers, so DefaultAnswer applies, which is Granted.
  EXPECT_EQ(Ask("android.permission.RECORD_AUDIO"), "granted");
  EXPECT_TRUE(permissions_.IsAuthorized("android.permission.RECORD_AUDIO"));
  EXPECT_EQ(Ask("android.permission.RECORD_AUDIO"), "granted");  // authorised: no dialog
  // Four requests but three dialogs.
  EXPECT_EQ(permissions_.Dialogs(),
            (std::vector<std::string>{kCamera, kCamera, "android.permission.RECORD_AUDIO"}));
}

TEST_F(SimulatedPermissionsTest, DontAskAgainSticksAndShowsInTheNotificationStatus) {
  const std::string post(SimulatedPermissions::kPostNotifications);
  EXPECT_EQ(permissions_.NotificationPermission(), NotificationPermissionStatus::NotRequested);
  permissions_.Settings().Answers[post] = PermissionAnswer::DeniedAndDontAskAgain;
  EXPECT_EQ(Ask(post), "denied, don't ask again");
  // Has no effect on the next request: the remembered refusal is checked before Answers is read.
  permissions_.Settings().Answers[post] = PermissionAnswer::Granted;
  EXPECT_EQ(Ask(post), "denied, don't ask again");
  EXPECT_EQ(permissions_.Dialogs().size(), 1u);
  EXPECT_EQ(permissions_.NotificationPermission(),
            NotificationPermissionStatus::DeniedDontAskAgain);

  permissions_.Settings().NotificationStatus =
      NotificationPermissionStatus::NotificationsBlockedForApp;
  EXPECT_EQ(permissions_.NotificationPermission(),
            NotificationPermissionStatus::NotificationsBlockedForApp);
}

}  // namespace
}  // namespace platform::device
