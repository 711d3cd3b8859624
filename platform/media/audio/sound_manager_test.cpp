/*
 * Checks the manager against real sources on a stepped loop, reading back the volume, position and
 * playing state it leaves on them. The cases cover the volume product, fades under a frozen time
 * scale and a pause, and the ways a source leaves management. Clip lengths and step sizes are
 * chosen so that each end falls on a step.
 */
#include "platform/media/audio/sound_manager.hpp"

#include <gtest/gtest.h>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"

namespace platform::media {
namespace {

class SoundManagerTest : public testing::Test {
 protected:
  AudioSource& Source(const char* name, double length) {
    AudioSource& source = engine_.CreateGameObject(name).AddComponent<AudioSource>();
    // The manager plays whatever clip the source holds, so one is set up front.
    source.SetClip(std::make_shared<AudioClip>(name, length));
    return source;
  }

  TestLoop loop_;
  Engine engine_{loop_};
  // Declared last and so destroyed first, while the loop it must unregister from still exists.
  SoundManager sounds_{loop_};
};

TEST_F(SoundManagerTest, GlobalVolumesScaleEveryManagedSourceAtOnce) {
  AudioSource& rain = Source("rain", 2);
  AudioSource& theme = Source("theme", 2);
  AudioSource& click = Source("click", 0.25);
  sounds_.SetSoundVolume(0.8f);
  sounds_.PlayLoop(rain, 0.5f);
  sounds_.PlayLoop(theme, 1, 0, SoundCategory::Music);
  sounds_.PlayOneShot(click);
  // Sound volume 0.8 times scale 0.5 gives 0.4; the theme follows the music volume, still 1.
  EXPECT_FLOAT_EQ(rain.Volume(), 0.4f);
  EXPECT_FLOAT_EQ(theme.Volume(), 1.0f);
  EXPECT_FLOAT_EQ(click.Volume(), 0.8f);
  EXPECT_TRUE(rain.Loop());

  sounds_.SetSoundVolume(0);
  EXPECT_EQ(rain.Volume(), 0);
  EXPECT_EQ(click.Volume(), 0);
  EXPECT_EQ(theme.Volume(), 1);
  sounds_.SetMusicVolume(2);  // clamped
  EXPECT_EQ(sounds_.MusicVolume(), 1);

  // A one-shot is let go once its clip has played; loops stay.
  loop_.Step(0.25);
  // The second step gives the manager a tick after the clip has ended, whichever of the two
  // updates first.
  loop_.Step(0.25);
  EXPECT_EQ(sounds_.ManagedCount(), 2);
}

TEST_F(SoundManagerTest, FadesRunOnUnscaledTimeAndHoldWhilePaused) {
  AudioSource& rain = Source("rain", 10);
  loop_.SetTimeScale(0);
  sounds_.PlayLoop(rain, 1, 1.0);
  // The fade's starting level is applied by PlayLoop itself, before a frame has passed.
  EXPECT_EQ(rain.Volume(), 0);
  loop_.Step(0.5);
  EXPECT_FLOAT_EQ(rain.Volume(), 0.5f);

  sounds_.PauseAll();
  loop_.Step(0.25);
  EXPECT_FLOAT_EQ(rain.Volume(), 0.5f);
  EXPECT_TRUE(rain.IsPaused());
  EXPECT_EQ(rain.Time(), 0.5);
  sounds_.ResumeAll();
  EXPECT_FALSE(rain.IsPaused());
  loop_.Step(0.5);
  EXPECT_FLOAT_EQ(rain.Volume(), 1.0f);

  sounds_.Stop(rain, 0.5);
  loop_.Step(0.25);
  // Half of the 0.5 s fade from 1 to 0 has passed; the source plays on until the fade is complete.
  EXPECT_FLOAT_EQ(rain.Volume(), 0.5f);
  EXPECT_TRUE(rain.IsPlaying());
  loop_.Step(0.25);
  EXPECT_FALSE(rain.IsPlaying());
  EXPECT_EQ(sounds_.ManagedCount(), 0);
}

TEST_F(SoundManagerTest, StopAllLoopsAndStopAllOneShotsEachStopTheirOwn) {
  AudioSource& rain = Source("rain", 2);
  AudioSource& wind = Source("wind", 2);
  AudioSource& click = Source("click", 1);
  sounds_.PlayLoop(rain);
  sounds_.PlayLoop(wind);
  sounds_.PlayOneShot(click);
  sounds_.StopAllLoops();
  EXPECT_FALSE(rain.IsPlaying());
  EXPECT_FALSE(wind.IsPlaying());
  EXPECT_TRUE(click.IsPlaying());
  sounds_.StopAllOneShots();
  EXPECT_FALSE(click.IsPlaying());
  EXPECT_EQ(sounds_.ManagedCount(), 0);

  // A managed source that is destroyed is dropped.
  sounds_.PlayLoop(rain);
  Destroy(&rain.GetGameObject());
  loop_.Step(0.1);
  // Tick drops the entry once its Ref no longer finds the source.
  loop_.Step(0.1);
  EXPECT_EQ(sounds_.ManagedCount(), 0);
}

}  // namespace
}  // namespace platform::media
