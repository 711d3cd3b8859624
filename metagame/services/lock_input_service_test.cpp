/*
 * Checks how full-screen ads affect input and sound, by firing ad signals on a real bus and
 * reading the event system and the audio state. No ad service is run; the signals stand for what
 * it would announce. Each test gets a fresh world from the fixture.
 */
#include "metagame/services/lock_input_service.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "metagame/services/tavex_handle_sound_when_open_ads_services.hpp"
#include "metagame/testing/meta_core_scope.hpp"
#include "platform/ui/events/event_system.hpp"
#include "services/ads/ad_service_kovix.hpp"

namespace metagame {
namespace {

// Shared by the input tests and the sound test, since both services listen to the same ad signals.
class AdFeedbackTest : public ::testing::Test {
 protected:
  // The event system is added before Initialize, so it is there before the services start.
  AdFeedbackTest() {
    eventSystem =
        &world.engine.CreateGameObject("EventSystem").AddComponent<platform::ui::EventSystem>();
    world.Initialize();
  }
  bool InputOn() const { return eventSystem->Enabled(); }

  testing::MetaCoreScope world{
      {}, [](platform::di::ContainerBuilder& builder) {
        // Declares the ad signals in the container, because the tests fire them without an ad
        // service.
        services::AdServiceKovix::DeclareAdSignals(builder);
        builder.Register<LockInputService>(platform::di::Lifetime::Singleton)
            .AsImplementedInterfaces()
            .AsSelf();
        builder.Register<TavexHandleSoundWhenOpenAdsServices>(platform::di::Lifetime::Singleton)
            .AsImplementedInterfaces();
      }};
  // Not owned: the object was created in the world's engine, and one test destroys it.
  platform::ui::EventSystem* eventSystem = nullptr;
};

TEST_F(AdFeedbackTest, AFullScreenAdLocksInputUntilItEndsHoweverItEnds) {
  using Fire = std::function<void(framework::SignalBus&)>;
  struct Case {
    const char* what;
    Fire call;
    Fire end;
  };
  // The bus parameter is generic, so explicit signal types need the "template" keyword after
  // "bus.".
  const std::vector<Case> cases = {
      {"interstitial closed",
       [](auto& bus) { bus.template Fire<services::InterstitialAdCalledSignal>(); },
       [](auto& bus) { bus.template Fire<services::InterstitialAdClosedSignal>(); }},
      {"interstitial display failed",
       [](auto& bus) { bus.template Fire<services::InterstitialAdCalledSignal>(); },
       [](auto& bus) { bus.template Fire<services::InterstitialAdDisplayedFailedSignal>(); }},
      {"rewarded closed", [](auto& bus) { bus.template Fire<services::RewardedAdCalledSignal>(); },
       [](auto& bus) { bus.template Fire<services::RewardedAdClosedSignal>(); }},
      {"rewarded show failed",
       [](auto& bus) { bus.template Fire<services::RewardedAdCalledSignal>(); },
       [](auto& bus) { bus.template Fire<services::RewardedAdShowFailedSignal>(); }},
  };
  // The cases share one world, so a lock left over from one would spoil the next; the last checks
  // of each round rule that out.
  for (const auto& c : cases) {
    c.call(*world.bus);
    c.call(*world.bus);  // called twice: still one lock
    EXPECT_FALSE(InputOn()) << c.what;
    world.bus->Fire<services::AppOpenFullScreenContentClosedSignal>();  // not ours
    world.bus->Fire<services::BannerAdLoadedSignal>();
    EXPECT_FALSE(InputOn()) << c.what;
    c.end(*world.bus);
    EXPECT_TRUE(InputOn()) << c.what;
    // Counting holders proves that the second call added none: two locks and one release would
    // leave 1 here.
    EXPECT_EQ(screenflow::UIInputLock::HoldersOf(*eventSystem), 0) << c.what;
  }
}

// Covers both overlaps: first the ad ends inside the transition, then the transition ends inside
// the ad. Input returns only when the last holder lets go.
TEST_F(AdFeedbackTest, AnAdAndAViewTransitionNeverUnlockEachOther) {
  screenflow::UIInputLock transition;
  transition.Acquire(*eventSystem);
  world.bus->Fire<services::RewardedAdCalledSignal>();
  world.bus->Fire<services::RewardedAdClosedSignal>();
  EXPECT_FALSE(InputOn());  // the transition still runs

  world.bus->Fire<services::InterstitialAdCalledSignal>();
  transition.Release();
  EXPECT_FALSE(InputOn());  // the ad is still on screen
  world.bus->Fire<services::InterstitialAdClosedSignal>();
  EXPECT_TRUE(InputOn());
}

TEST_F(AdFeedbackTest, WithoutAnEventSystemTheLockDoesNothing) {
  platform::Destroy(&eventSystem->GetGameObject());
  // Runs one frame after Destroy, before the ad signals are fired.
  world.loop.Step(platform::TestLoop::kFrame);
  world.bus->Fire<services::InterstitialAdCalledSignal>();
  world.bus->Fire<services::InterstitialAdClosedSignal>();
  // There is no state left to check; getting here without a crash is the result.
  SUCCEED();
}

TEST_F(AdFeedbackTest, AudioPausesDuringFullScreenAdsAndResumesWhenTheyEnd) {
  const auto& audio = *world.audio;
  world.bus->Fire<services::InterstitialAdCalledSignal>();
  EXPECT_TRUE(audio.paused);
  world.bus->Fire<services::InterstitialAdDisplayedFailedSignal>();
  EXPECT_FALSE(audio.paused);
  // An app open ad pauses on its opened signal, whereas the interstitial above pauses on being
  // called.
  world.bus->Fire<services::AppOpenFullScreenContentOpenedSignal>();
  EXPECT_TRUE(audio.paused);
  // The app open ad's closed signal is never fired here: the start of a level alone brings the
  // sound back.
  world.bus->Fire(LevelStartedSignal(2));
  EXPECT_FALSE(audio.paused);
}

}  // namespace
}  // namespace metagame
