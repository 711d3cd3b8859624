/*
 * Takes the simulated consent SDK through its flow on a stepped loop, collecting answers as text
 * so that their order can be compared. The tests cover a form answered by hand, one answered by
 * its timer, scripted errors and silence, and delivery on a worker thread. Updates need loop time
 * before a form request is valid, which is why the loop runs between most calls.
 */
#include "platform/sdk/consent/simulated_consent_sdk.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

#include "platform/core/testing/test_loop.hpp"

namespace platform::sdk::consent {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Collects the answers a callback gets: "ok" or the error's message.
struct Answers {
  ConsentCallback Callback() {
    // The callback keeps a pointer to this object, so the object must stay in place until the last
    // answer has come.
    return [this](const std::optional<FormError>& error) {
      std::lock_guard lock(mutex);
      list.push_back(error ? error->message : "ok");
    };
  }
  std::vector<std::string> List() {
    // The lock and the copy let a test read the list while a worker adds to it.
    std::lock_guard lock(mutex);
    return list;
  }
  std::mutex mutex;
  std::vector<std::string> list;
};

TEST(SimulatedConsentSdk, RequiredFormStaysUntilAnsweredAndIsNotShownAgain) {
  TestLoop loop;
  SimulationSettings settings;
  settings.consentFormRequired = true;
  // Longer than the five seconds run below, so that only AnswerForm can close the form.
  settings.consentFormSeconds = 10.0;
  SimulatedConsentSdk ump(settings, loop);
  Answers updated, dismissed;

  ump.Update({.tagForUnderAgeOfConsent = false}, updated.Callback());
  EXPECT_THAT(updated.List(), IsEmpty());
  loop.RunFor(1.0);
  EXPECT_THAT(updated.List(), ElementsAre("ok"));
  EXPECT_EQ(ump.Status(), ConsentStatus::Required);

  ump.LoadAndShowConsentFormIfRequired(dismissed.Callback());
  loop.RunFor(5.0);
  EXPECT_TRUE(ump.IsFormShowing());
  EXPECT_THAT(dismissed.List(), IsEmpty());
  EXPECT_TRUE(ump.AnswerForm());
  // Closing the form only schedules the dismissal callback; it needs this step to arrive.
  loop.Step(TestLoop::kFrame);
  EXPECT_THAT(dismissed.List(), ElementsAre("ok"));
  EXPECT_EQ(ump.Status(), ConsentStatus::Obtained);

  // With consent obtained, the request succeeds without a form, so the journal gains no second
  // "ConsentFormShown".
  ump.LoadAndShowConsentFormIfRequired(dismissed.Callback());
  loop.Step(TestLoop::kFrame);
  EXPECT_THAT(dismissed.List(), ElementsAre("ok", "ok"));
  EXPECT_FALSE(ump.IsFormShowing());
  EXPECT_THAT(ump.Journal().Names(),
              ElementsAre("Update", "LoadAndShowConsentFormIfRequired", "ConsentFormShown",
                          "ConsentFormAnswered", "LoadAndShowConsentFormIfRequired"));
  EXPECT_EQ(ump.Journal().Calls()[0].args["tag_for_under_age_of_consent"], false);
}

TEST(SimulatedConsentSdk, PlayerAnswersTheFormAfterTheSettingsTime) {
  TestLoop loop;
  SimulationSettings settings;
  settings.consentFormSeconds = 2.0;
  SimulatedConsentSdk ump(settings, loop);
  ump.SetFormRequired(true);
  Answers answers;
  // The form is requested from inside the update's callback, which works because the updated state
  // is set before the answer goes out.
  ump.Update({}, [&](const std::optional<FormError>&) {
    ump.LoadAndShowConsentFormIfRequired(answers.Callback());
  });
  loop.RunFor(2.0);
  // The form's two seconds start only after the update has answered, so it is still showing at
  // 2.0; the next half second covers that lag.
  EXPECT_TRUE(ump.IsFormShowing());
  loop.RunFor(0.5);
  EXPECT_THAT(answers.List(), ElementsAre("ok"));
}

TEST(SimulatedConsentSdk, ScriptedErrorsAndSilence) {
  TestLoop loop;
  SimulatedConsentSdk ump{SimulationSettings{}, loop};
  Answers answers;

  ump.LoadAndShowConsentFormIfRequired(answers.Callback());  // before any update
  ump.FailNextUpdate("Network unavailable");
  ump.Update({}, answers.Callback());
  loop.RunFor(1.0);
  ump.SilenceNextUpdate();
  ump.Update({}, answers.Callback());
  // The silent update adds nothing in this time, so the "ok" after the network error belongs to
  // the update that follows.
  loop.RunFor(30.0);
  ump.Update({}, answers.Callback());
  loop.RunFor(1.0);
  // Only the first of the two requests below takes this error; the second finds the script used
  // up.
  ump.FailNextForm("Form unavailable");
  ump.LoadAndShowConsentFormIfRequired(answers.Callback());
  ump.LoadAndShowConsentFormIfRequired(answers.Callback());  // not required: answers at once
  loop.Step(TestLoop::kFrame);

  EXPECT_THAT(answers.List(), ElementsAre("The consent information has not been updated",
                                          "Network unavailable", "ok", "Form unavailable", "ok"));
  EXPECT_EQ(ump.Status(), ConsentStatus::NotRequired);
}

TEST(SimulatedConsentSdk, CallbacksOnAWorkerWhenDeliveredThere) {
  TestLoop loop;
  SimulatedConsentSdk ump{SimulationSettings{}, loop};
  ump.DeliverOn(CallbackThread::Worker);
  ump.SetFormRequired(true);
  // -1 stands for "not called yet"; the callbacks then store 0 for a worker or 1 for the main
  // thread.
  std::atomic<int> updateOnMain{-1}, formOnMain{-1};
  ump.Update({}, [&](const std::optional<FormError>&) {
    updateOnMain = loop.IsMainThread();
    // This request is made from the worker, so it also exercises starting the form's timer from
    // outside the main thread.
    ump.LoadAndShowConsentFormIfRequired(
        [&](const std::optional<FormError>&) { formOnMain = loop.IsMainThread(); });
  });
  ASSERT_TRUE(loop.RunUntil([&] { return formOnMain != -1; }));
  EXPECT_EQ(updateOnMain, 0);
  EXPECT_EQ(formOnMain, 0);
}

}  // namespace
}  // namespace platform::sdk::consent
