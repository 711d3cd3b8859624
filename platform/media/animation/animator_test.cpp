#include "platform/media/animation/animator.hpp"

#include <gtest/gtest.h>

#include "platform/core/json.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"

namespace platform::media {
namespace {

// Idle moves to a numbered idle on its trigger and comes back at the end of it; swimming
// follows the speed from any state.
constexpr const char* kController = R"({
  "parameters": [{"name": "Idle 1", "type": 3}, {"name": "SwimSpeed", "type": 0, "defaultValue": -1}],
  "states": [{"name": "Idle"}, {"name": "Idle 1", "length": 0.5, "loop": false},
             {"name": "Swim"}],
  "transitions": [
    {"from": "", "to": "Swim", "conditions": [{"parameter": "SwimSpeed", "mode": 2, "threshold": 0}]},
    {"from": "Idle", "to": "Idle 1", "conditions": [{"parameter": "Idle 1", "mode": 0}]},
    {"from": "Idle 1", "to": "Idle", "exitTime": 1},
    {"from": "Swim", "to": "Idle", "conditions": [{"parameter": "SwimSpeed", "mode": 3, "threshold": 0}]}
  ]})";

TEST(Animator, TriggersAndParametersMoveBetweenStates) {
  TestLoop loop;
  Engine engine(loop);
  Animator& animator = engine.CreateGameObject("Pet").AddComponent<Animator>();
  animator.SetController(FromJson<AnimatorController>(ParseJson(kController)));
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  EXPECT_EQ(animator.GetFloat("SwimSpeed"), -1);

  animator.SetTrigger(Animator::StringToHash("Idle 1"));
  EXPECT_TRUE(animator.IsTriggerSet("Idle 1"));
  loop.Step(0.1);
  EXPECT_EQ(animator.CurrentStateName(), "Idle 1");
  EXPECT_FALSE(animator.IsTriggerSet("Idle 1"));  // consumed
  loop.Step(0.25);
  EXPECT_EQ(animator.CurrentStateName(), "Idle 1");
  loop.Step(0.25);  // its end
  EXPECT_EQ(animator.CurrentStateName(), "Idle");

  animator.SetFloat(Animator::StringToHash("SwimSpeed"), 0.07f);
  loop.Step(0.1);
  EXPECT_EQ(animator.CurrentStateName(), "Swim");
  animator.SetFloat("SwimSpeed", -1);
  loop.Step(0.1);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");

  // A parameter the controller does not declare is kept once set.
  animator.SetTrigger("IsOpen");
  EXPECT_TRUE(animator.IsTriggerSet("IsOpen"));
  animator.ResetTrigger("IsOpen");
  EXPECT_FALSE(animator.IsTriggerSet("IsOpen"));
}

}  // namespace
}  // namespace platform::media
