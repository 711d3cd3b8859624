/*
 * Checks a component's named states on a stepped loop: one state playing alone through its wrap
 * modes, then two cross-fading. Both tests act through the component and read time and weight back
 * from state references. Steps and clip lengths are binary fractions, so the times can be compared
 * exactly.
 */
#include "platform/media/animation/animation.hpp"

#include <gtest/gtest.h>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"

namespace platform::media {
namespace {

class AnimationTest : public testing::Test {
 protected:
  AnimationTest() {
    animation_.AddClip(std::make_shared<AnimationClip>(AnimationClip{"wave", 1.0}));
    animation_.AddClip(std::make_shared<AnimationClip>(AnimationClip{"jump", 0.5}));
    // The name is given because this clip is also called wave; left empty, it would replace the
    // first state's clip.
    animation_.AddClip(std::make_shared<AnimationClip>(AnimationClip{"wave", 2.0}), "wave slowly");
  }

  // Order matters: members initialise as declared, the engine takes the loop, and the component
  // then comes from the engine.
  TestLoop loop_;
  Engine engine_{loop_};
  Animation& animation_ = engine_.CreateGameObject("Pet").AddComponent<Animation>();
};

TEST_F(AnimationTest, PlayRunsOneStateAtItsSpeedUntilItsWrapModeEndsIt) {
  EXPECT_FALSE(animation_.Play("dance"));
  ASSERT_EQ(animation_.States().size(), 3u);

  // The way a sequence starts a named animation: time, wrap mode, play alone, speed.
  AnimationState& wave = *animation_.GetState("wave");
  wave.SetTime(0.25);
  wave.SetWrapMode(AnimationWrapMode::Once);
  ASSERT_TRUE(animation_.Play("wave"));
  wave.SetSpeed(2);
  loop_.Step(0.25);
  // 0.25 from SetTime, which Play keeps, plus 0.25 s at speed 2 gives 0.75, short of the length of
  // 1.
  EXPECT_EQ(wave.Time(), 0.75);
  EXPECT_TRUE(animation_.IsPlaying("wave"));

  ASSERT_TRUE(animation_.Play("jump"));  // stops the others, which rewind
  EXPECT_FALSE(wave.Enabled());
  EXPECT_EQ(wave.Time(), 0);
  loop_.Step(0.5);  // a Once state stops and rewinds at its end
  EXPECT_FALSE(animation_.IsPlaying());

  AnimationState& jump = *animation_.GetState("jump");
  jump.SetWrapMode(AnimationWrapMode::ClampForever);
  animation_.Play("jump");
  loop_.Step(0.75);
  EXPECT_TRUE(animation_.IsPlaying("jump"));
  EXPECT_EQ(jump.Time(), 0.5);

  animation_.SetWrapMode(AnimationWrapMode::Loop);  // for states left on Default
  animation_.Play("wave slowly");
  loop_.Step(2.5);
  EXPECT_TRUE(animation_.IsPlaying("wave slowly"));
  // 2.5 s over a length of 2 is 1.25: looping time is not folded back.
  EXPECT_EQ(animation_.GetState("wave slowly")->NormalizedTime(), 1.25);
  animation_.Stop();
  EXPECT_FALSE(animation_.IsPlaying());
}

TEST_F(AnimationTest, CrossFadeBlendsTheWeightsAndStopsTheOthersOnceFaded) {
  AnimationState& wave = *animation_.GetState("wave");
  AnimationState& jump = *animation_.GetState("jump");
  wave.SetWrapMode(AnimationWrapMode::Loop);
  jump.SetWrapMode(AnimationWrapMode::Loop);
  animation_.Play("wave");
  animation_.CrossFade("jump", 0.5f);
  loop_.Step(0.25);
  // Half of the 0.5 s fade has passed.
  EXPECT_FLOAT_EQ(wave.Weight(), 0.5f);
  EXPECT_FLOAT_EQ(jump.Weight(), 0.5f);
  EXPECT_TRUE(animation_.IsPlaying("wave"));
  loop_.Step(0.25);
  EXPECT_FALSE(wave.Enabled());
  EXPECT_FLOAT_EQ(jump.Weight(), 1.0f);
  EXPECT_TRUE(animation_.IsPlaying("jump"));
}

}  // namespace
}  // namespace platform::media
