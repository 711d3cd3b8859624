/*
 * Follows effects through emission, the particles' remaining lifetime and the end, using a parent
 * and a child effect. The fixture hands them out idle, non-looping, 1 s long with 0.5 s lifetimes.
 * The single test carries their state from one part to the next, so its steps depend on their
 * order.
 */
#include "platform/media/animation/particle_system.hpp"

#include <gtest/gtest.h>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"

namespace platform::media {
namespace {

class ParticleSystemTest : public testing::Test {
 protected:
  ParticleSystem& Effect(const char* name, Transform* parent = nullptr) {
    ParticleSystem& effect = engine_.CreateGameObject(name, parent).AddComponent<ParticleSystem>();
    effect.Stop(false, ParticleStopBehavior::StopEmittingAndClear);  // played on awake
    effect.SetLooping(false);
    effect.SetDuration(1);
    effect.SetStartLifetime(0.5);
    return effect;
  }

  TestLoop loop_;
  Engine engine_{loop_};
};

TEST_F(ParticleSystemTest, AnEffectPlaysForItsDurationAndLivesOnForItsParticlesLifetime) {
  ParticleSystem& burst = Effect("Burst");
  ParticleSystem& sparks = Effect("Sparks", &burst.GetTransform());
  burst.Play();  // with its children
  EXPECT_TRUE(sparks.IsPlaying());
  // The step lands exactly on the duration, which ends emission and leaves the full 0.5 s of
  // lifetime.
  loop_.Step(1.0);
  EXPECT_FALSE(burst.IsEmitting());
  EXPECT_TRUE(burst.IsPlaying());
  EXPECT_TRUE(burst.IsAlive());
  loop_.Step(0.5);
  EXPECT_FALSE(burst.IsPlaying());
  EXPECT_FALSE(burst.IsAlive());

  // Stopping leaves the particles to die; clearing removes them.
  burst.SetLooping(true);
  burst.Play(false);
  // Three durations pass, yet a looping effect goes on emitting.
  loop_.Step(3);
  EXPECT_TRUE(burst.IsEmitting());
  burst.Stop(false);
  EXPECT_FALSE(burst.IsPlaying());
  EXPECT_TRUE(burst.IsAlive());
  burst.Clear(false);
  EXPECT_FALSE(burst.IsAlive());

  // Scaled time unless unscaled is asked for; disabling clears.
  loop_.SetTimeScale(0);
  burst.SetLooping(false);
  burst.SetUseUnscaledTime(true);
  burst.Play(false);
  sparks.Play(false);
  loop_.Step(1.5);
  // 1.5 s covers duration and lifetime in one step, while sparks sees a zero delta at scale 0.
  EXPECT_FALSE(burst.IsAlive());
  EXPECT_TRUE(sparks.IsEmitting());
  sparks.GetGameObject().SetActive(false);
  EXPECT_FALSE(sparks.IsAlive());
}

}  // namespace
}  // namespace platform::media
