/*
 * Plays, advances and clears one track, and checks that an unlisted animation is refused.
 */
#include "platform/media/animation/skeletal_animation.hpp"

#include <gtest/gtest.h>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"

namespace platform::media {
namespace {

TEST(SkeletalAnimation, LoopsANamedAnimationOnATrack) {
  TestLoop loop;
  Engine engine(loop);
  SkeletalAnimation& ant = engine.CreateGameObject("Ant").AddComponent<SkeletalAnimation>();
  ant.SetAnimationNames({"move", "idle"});
  EXPECT_EQ(ant.GetCurrent(0), nullptr);
  ant.SetAnimation(0, "move", true);
  loop.Step(0.5);
  ASSERT_NE(ant.GetCurrent(0), nullptr);
  EXPECT_EQ(ant.GetCurrent(0)->animation, "move");
  EXPECT_TRUE(ant.GetCurrent(0)->loop);
  // Half a second at the default time scale of 1.
  EXPECT_EQ(ant.GetCurrent(0)->time, 0.5);
  // The name list is not empty, so it is enforced; the check throws before the track is touched.
  EXPECT_THROW(ant.SetAnimation(0, "run", true), std::invalid_argument);
  ant.ClearTrack(0);
  EXPECT_EQ(ant.GetCurrent(0), nullptr);
}

}  // namespace
}  // namespace platform::media
