/*
 * Runs the consent service against a simulated SDK on a test loop and covers the ways its wait can
 * end: the form answered, the update failed, the form failed, or no answer at all. Each consent
 * test takes or awaits the settled task, calls Initialize, runs the loop, and then checks the
 * captured log or the SDK's journal of calls. The last test runs the tracking service with its
 * automatic request on and off.
 */
#include <gtest/gtest.h>

#include "framework/log_service.hpp"
#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/sdk/consent/simulated_consent_sdk.hpp"
#include "services/consent/app_tracking_services.hpp"
#include "services/consent/att_helper.hpp"
#include "services/consent/ump_consent_information.hpp"
#include "services/testing/signal_scope.hpp"

namespace services {
namespace {

using platform::sdk::consent::SimulatedConsentSdk;

class ConsentTest : public ::testing::Test {
 protected:
  ConsentTest() {
    settings.consentSeconds = 0.3;
    settings.consentFormSeconds = 2;
    sdk = std::make_shared<SimulatedConsentSdk>(settings, loop);
    // The service has to be owned by a shared_ptr: its callbacks capture weak_from_this(), which
    // would be empty for a plain local, and no answer would reach it.
    consent =
        std::make_shared<UmpConsentInformation>(std::make_shared<framework::LogService>(), sdk);
  }

  // Members are destroyed in reverse order, so the loop outlives the SDK that was built with it.
  platform::TestLoop loop;
  platform::ConsoleCapture capture;
  platform::sdk::SimulationSettings settings;
  std::shared_ptr<SimulatedConsentSdk> sdk;
  std::shared_ptr<UmpConsentInformation> consent;
};

TEST_F(ConsentTest, SettlesOnceTheRequiredFormIsAnswered) {
  sdk->SetFormRequired(true);
  auto settled = consent->WhenConsentSettled();
  consent->Initialize();
  ASSERT_TRUE(loop.RunUntil([&] { return sdk->IsFormShowing(); }));
  // The update alone does not settle consent while a required form is still open.
  EXPECT_FALSE(settled.IsCompleted());
  const auto update = sdk->Journal().Named("Update");
  ASSERT_EQ(update.size(), 1u);
  EXPECT_EQ(update[0].args["tag_for_under_age_of_consent"], false);
  sdk->AnswerForm();
  ASSERT_TRUE(loop.RunUntil([&] { return settled.IsCompleted(); }));
  EXPECT_TRUE(capture.Contains("vantorlog: ConsentForm.LoadAndShowConsentFormIfRequired Success"));
}

TEST_F(ConsentTest, AFailedUpdateNeverAsksForTheFormButSettles) {
  sdk->FailNextUpdate("offline");
  auto settled = consent->WhenConsentSettled();
  consent->Initialize();
  ASSERT_TRUE(loop.RunUntil([&] { return settled.IsCompleted(); }));
  // OnConsentInfoUpdated returns after settling on an error, so the form call never reaches the
  // SDK.
  EXPECT_TRUE(sdk->Journal().Named("LoadAndShowConsentFormIfRequired").empty());
  EXPECT_EQ(capture.Texts(platform::LogLevel::Error),
            std::vector<std::string>{"vantorlog: OnConsentInfoUpdated Error offline"});
}

TEST_F(ConsentTest, AnswersFromAWorkerThreadSettleOnTheMainThread) {
  sdk->DeliverOn(platform::sdk::CallbackThread::Worker);
  // The update succeeds and the form step fails, so Settle is reached through OnFormDismissed on
  // the worker thread and has to post the result to the loop.
  sdk->FailNextForm("no form");
  bool onMain = false;
  // The captures live in the lambda object, not in the coroutine's frame, so body stays a named
  // local that outlives the waiting task.
  auto body = [&]() -> platform::Task<> {
    co_await consent->WhenConsentSettled();
    onMain = loop.IsMainThread();
  };
  auto waiting = body();
  consent->Initialize();
  ASSERT_TRUE(loop.RunUntil([&] { return waiting.IsCompleted(); }));
  EXPECT_TRUE(onMain);
  EXPECT_TRUE(
      capture.Contains("vantorlog: ConsentForm.LoadAndShowConsentFormIfRequired Error no form"));
}

TEST_F(ConsentTest, AConsentStepThatNeverAnswersSettlesAfterTheBoundedWait) {
  sdk->SilenceNextUpdate();
  auto settled = consent->WhenConsentSettled();
  consent->Initialize();
  // 10 - 1 = 9 s is still inside the limit; the further 1.5 s makes 10.5 s, just past it.
  loop.RunFor(UmpConsentInformation::kSettleTimeoutSeconds - 1);
  EXPECT_FALSE(settled.IsCompleted());
  loop.RunFor(1.5);
  EXPECT_TRUE(settled.IsCompleted());
  EXPECT_TRUE(capture.Contains("vantorlog: no consent answer after 10 s; ads go on without it"));
  EXPECT_TRUE(sdk->Journal().Named("LoadAndShowConsentFormIfRequired").empty());
}

TEST(AppTrackingServices, WaitsAHundredMillisecondsOfGameTime) {
  platform::TestLoop loop;
  testing::SignalScope signals([](platform::di::ContainerBuilder&) {});
  auto config = std::make_shared<ThirdPartiesConfig>();
  EXPECT_TRUE(AttHelper::IsRequestTrackingComplete());  // even before the service runs
  for (bool autoRequest : {true, false}) {
    config->mAdvertisingSettings.autoRequestATT = autoRequest;
    AppTrackingServices tracking(config, signals.bus);
    EXPECT_EQ(tracking.DelayRequestTrackingMillisecond(), 100);
    tracking.Initialize();
    // 0.2 s outlasts the 100 ms delay, so the delay runs out before tracking is destroyed at the
    // end of the pass.
    loop.RunFor(0.2);
  }
  EXPECT_TRUE(AttHelper::IsRequestTrackingComplete());
}

}  // namespace
}  // namespace services
