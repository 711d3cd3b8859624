/*
 * Checks the permission service against simulated device answers, and the deep link service
 * against a desktop application. The permission fixture records the start and complete signals in
 * one list, so a test can compare both the outcome and its place in the sequence. Dialogs shown by
 * the device are counted separately, which tells an answer given by the user from one known
 * already.
 */
#include "metagame/services/android_permission_service.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/signals/signal_bus_kovix.hpp"
#include "metagame/services/deep_link_service.hpp"
#include "metagame/signals/on_deep_link_active_signal.hpp"
#include "metagame/signals/on_request_permission_complete_signal.hpp"
#include "metagame/signals/on_request_permission_start_signal.hpp"
#include "metagame/testing/meta_core_scope.hpp"
#include "platform/core/console.hpp"
#include "platform/device/desktop_application.hpp"
#include "platform/device/simulated_permissions.hpp"

namespace metagame {
namespace {

using platform::device::NotificationPermissionStatus;

// Shared by the fixture and the deep link test, which hand it to their scopes so that the signals
// are declared before anything subscribes to them.
void DeclareSignals(platform::di::ContainerBuilder& builder) {
  framework::SignalBusKovix::DeclareSignal<OnRequestPermissionStartSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<OnRequestPermissionCompleteSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<OnDeepLinkActiveSignal>(builder);
}
using platform::device::PermissionAnswer;

class PermissionTest : public ::testing::Test {
 protected:
  // Both subscriptions write to the same list, so the order of its entries is the order in which
  // the signals arrived.
  PermissionTest() {
    world.bus->Subscribe<OnRequestPermissionStartSignal>(&signals,
                                                         [this] { signals.push_back("start"); });
    world.bus->Subscribe<OnRequestPermissionCompleteSignal>(
        &signals, std::function<void(const OnRequestPermissionCompleteSignal&)>(
                      [this](const OnRequestPermissionCompleteSignal& s) {
                        signals.push_back(s.IsGranted ? "granted" : "refused");
                      }));
  }
  // A request that completes at once takes no frame; one that waits for a dialog gets up to five
  // frames before its result is read.
  bool Ask(PermissionRequest request) {
    auto answer = service.RequestPermission(request);
    for (int i = 0; i < 5 && !answer.IsCompleted(); ++i)
      world.loop.Step(platform::TestLoop::kFrame);
    return answer.Result();
  }

  // device is built on world.loop, and service on world's bus and on device, so the three must
  // keep this order of declaration.
  testing::MetaCoreScope world{{}, DeclareSignals};
  std::shared_ptr<platform::device::SimulatedPermissions> device =
      std::make_shared<platform::device::SimulatedPermissions>(
          platform::device::PermissionSettings{}, world.loop);
  AndroidPermissionService service{world.Get<framework::ILogService>(), world.bus, device};
  std::vector<std::string> signals;
};

// Five requests give five start and complete pairs but only three dialogs. The last two are
// settled without asking: the location stays refused, and the camera was authorised by the first
// request.
TEST_F(PermissionTest, EachAnswerOfTheUserIsReportedBetweenStartAndComplete) {
  device->Settings().Answers = {
      {"android.permission.CAMERA", PermissionAnswer::Granted},
      {"android.permission.RECORD_AUDIO", PermissionAnswer::Denied},
      {"android.permission.ACCESS_FINE_LOCATION", PermissionAnswer::DeniedAndDontAskAgain}};
  EXPECT_TRUE(Ask(PermissionRequest::Camera));
  EXPECT_FALSE(Ask(PermissionRequest::Microphone));
  EXPECT_FALSE(Ask(PermissionRequest::FineLocation));
  EXPECT_FALSE(Ask(PermissionRequest::FineLocation));  // refused again, no dialog
  EXPECT_TRUE(Ask(PermissionRequest::Camera));         // authorised now, no dialog
  EXPECT_EQ(device->Dialogs(), (std::vector<std::string>{
                                   "android.permission.CAMERA", "android.permission.RECORD_AUDIO",
                                   "android.permission.ACCESS_FINE_LOCATION"}));
  EXPECT_EQ(signals, (std::vector<std::string>{"start", "granted", "start", "refused", "start",
                                               "refused", "start", "refused", "start", "granted"}));
  // 7 is cast in as a request that has no permission string, and the conversion must throw rather
  // than return one.
  EXPECT_THROW(PermissionHelper::ToPermissionString(static_cast<PermissionRequest>(7)),
               std::out_of_range);
}

// Level 33 is above the limit of 27, so the service logs its message and refuses without reading
// the status. Level 26 takes the other branch, where the status decides.
TEST_F(PermissionTest, NotificationPermissionIsGrantedOnlyWhenAllowed) {
  platform::ConsoleCapture console;
  device->Settings().SdkLevel = 33;
  EXPECT_FALSE(Ask(PermissionRequest::Notification));
  EXPECT_TRUE(console.Contains(
      "vantorLog: You must add VANTOR_NOTIFICATION symbol to request notification permission!"));
  EXPECT_TRUE(
      console.Contains("vantorlog: CheckPermission Complete: Notification - isGranted: False"));
  device->Settings().SdkLevel = 26;
  for (auto [status, granted] : std::vector<std::pair<NotificationPermissionStatus, bool>>{
           {NotificationPermissionStatus::Allowed, true},
           {NotificationPermissionStatus::Denied, false},
           {NotificationPermissionStatus::DeniedDontAskAgain, false},
           {NotificationPermissionStatus::NotificationsBlockedForApp, false},
           {NotificationPermissionStatus::NotRequested, false}}) {
    // The settings are changed in place on the device the service already holds, so each request
    // must read the status afresh.
    device->Settings().NotificationStatus = status;
    EXPECT_EQ(Ask(PermissionRequest::Notification), granted) << static_cast<int>(status);
  }
  // Neither branch asks the device for a dialog, so the list stays empty through all six requests.
  EXPECT_TRUE(device->Dialogs().empty());
}

// The launch address must arrive before the link activated later, and both must reach the signal
// unchanged, query included. The subscription is made before Initialize so that the launch address
// is not missed.
TEST(DeepLinkService, TheLaunchAddressAndEachLaterLinkBecomeASignal) {
  testing::MetaCoreScope world{{}, DeclareSignals};
  platform::device::ApplicationSettings settings;
  settings.LaunchUrl = "bramblet://open/shop?token=s3cret";
  auto application = std::make_shared<platform::device::DesktopApplication>(settings);
  std::vector<std::string> urls;
  world.bus->Subscribe<OnDeepLinkActiveSignal>(
      &urls, std::function<void(const OnDeepLinkActiveSignal&)>(
                 [&](const OnDeepLinkActiveSignal& s) { urls.push_back(s.Url); }));
  platform::ConsoleCapture console;
  DeepLinkService service(world.bus, application);
  service.Initialize();
  application->ActivateDeepLink("bramblet://open/decor");
  EXPECT_EQ(urls, (std::vector<std::string>{"bramblet://open/shop?token=s3cret",
                                            "bramblet://open/decor"}));
  // The log shows the address, but the token from its query must not appear in it, although the
  // signal above carries it in full.
  EXPECT_TRUE(console.Contains("vantorlog OnDeepLinkActivated: bramblet://open/shop"));
  EXPECT_FALSE(console.Contains("s3cret"));
}

}  // namespace
}  // namespace metagame
