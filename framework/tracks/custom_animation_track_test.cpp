/*
 * Plays a one-clip sequence on a legacy animation component that already has a running animation,
 * and checks which state plays afterwards and with which settings. The fixture prepares the
 * component, and PlayClip loads, binds and starts the sequence for a given animation name.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/testing/track_test_fixture.hpp"
#include "platform/media/animation/animation.hpp"

namespace framework {
namespace {

using platform::media::Animation;
using platform::media::AnimationClip;
using platform::media::AnimationWrapMode;

class CustomAnimationTrackTest : public testing::TrackTest {
 protected:
  // Leaves Idle playing on a switched-off component, so a test can see both that the track
  // switches it on and that Wave replaces Idle.
  CustomAnimationTrackTest() {
    animation.AddClip(std::make_shared<AnimationClip>(AnimationClip{"Idle", 1.0}));
    animation.AddClip(std::make_shared<AnimationClip>(AnimationClip{"Wave", 2.0}));
    animation.Play("Idle");
    animation.SetEnabled(false);
  }
  void PlayClip(const char* name) {
    // The name is spliced into the JSON unescaped, so it must not hold quotes or backslashes.
    Load(std::string(R"({"duration": 3, "tracks": [{"type": "CustomAnimationTrack",
        "name": "Pet", "clips": [{"start": 0, "duration": 1, "template":
          {"animationName": ")") +
         name + R"(", "startTime": 0.5, "wrapMode": 2, "speed": 2}}]}]})");
    Bind("Pet", animation);
    director.Play();
  }

  // Initialized before the constructor's body runs, which already uses it.
  Animation& animation = engine.CreateGameObject("Pet").AddComponent<Animation>();
};

TEST_F(CustomAnimationTrackTest, AClipStartsItsAnimationOnce) {
  PlayClip("Wave");
  EXPECT_TRUE(animation.Enabled());
  auto* wave = animation.GetState("Wave");
  EXPECT_TRUE(animation.IsPlaying("Wave"));
  EXPECT_FALSE(animation.IsPlaying("Idle"));
  EXPECT_EQ(wave->Time(), 0.5);
  EXPECT_EQ(wave->Speed(), 2.0f);
  EXPECT_EQ(wave->WrapMode(), AnimationWrapMode::Loop);

  Frames(3);
  EXPECT_GT(wave->Time(), 0.5) << "not started again while it plays";
}

TEST_F(CustomAnimationTrackTest, AnAnimationTheComponentLacksChangesNothing) {
  PlayClip("Dance");
  EXPECT_TRUE(animation.IsPlaying("Idle"));
  // The clip's speed of 2 must not reach a state it does not name.
  EXPECT_EQ(animation.GetState("Idle")->Speed(), 1.0f);
}

}  // namespace
}  // namespace framework
