/*
 * Mixes short clips of constant or rising samples and compares single output samples with sums
 * worked out by hand. Output is interleaved, so index 2 * n is the left sample of frame n; the
 * addresses of local ints serve as source keys.
 */
#include "platform/desktop/audio_mixer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace platform::desktop {
namespace {

// A clip of `frames` stereo frames, every sample `value`.
std::shared_ptr<const PcmClip> Clip(std::size_t frames, float value) {
  auto clip = std::make_shared<PcmClip>();
  clip->samples.assign(frames * 2, value);
  return clip;
}

std::vector<float> Mix(AudioMixer& mixer, std::size_t frames) {
  // Filled with 9 so that a sample Mix failed to overwrite would show.
  std::vector<float> out(frames * 2, 9.0f);
  mixer.Mix(out);
  return out;
}

TEST(AudioMixer, VoicesAddUpAtTheirVolumesAndEndWithTheirClipUnlessLooping) {
  AudioMixer mixer;
  int music = 0, button = 0;
  // The music adds 0.5 * 0.5 = 0.25 per sample, the one-shot 0.4 * 1 * 0.5 = 0.2 for two frames.
  mixer.Play(&music, Clip(3, 0.5f), true, 0.5f, 1, false);
  mixer.Play(&button, Clip(2, 0.4f), false, 1, 0.5f, true);
  auto out = Mix(mixer, 4);
  EXPECT_FLOAT_EQ(out[0], 0.25f + 0.2f);
  EXPECT_FLOAT_EQ(out[3], 0.25f + 0.2f) << "second frame, right channel";
  EXPECT_FLOAT_EQ(out[4], 0.25f) << "the one-shot ended";
  EXPECT_FLOAT_EQ(out[6], 0.25f) << "the loop started over";
  EXPECT_EQ(mixer.VoiceCount(), 1u);

  mixer.SetVolume(&music, 1);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.5f);
  mixer.Play(&music, Clip(1, 0.1f), false, 1, 1, false);
  EXPECT_EQ(mixer.VoiceCount(), 1u) << "a new main clip replaces the old";
  EXPECT_FLOAT_EQ(Mix(mixer, 2)[2], 0) << "silence after its end";
}

TEST(AudioMixer, PausesHoldTheirPlaceAndStopEndsEverythingOfASource) {
  AudioMixer mixer;
  int source = 0;
  auto clip = std::make_shared<PcmClip>();
  clip->samples = {0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f};
  mixer.Play(&source, clip, false, 1, 1, false);
  mixer.Play(&source, clip, false, 1, 1, true);
  // Main voice and one-shot share the source and the clip, so the first frame is 0.1 + 0.1.
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.2f);
  mixer.SetPaused(&source, true);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0);
  mixer.SetPaused(&source, false);
  mixer.SetGlobalPause(true);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0);
  mixer.SetGlobalPause(false);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.4f) << "both went on from their second frame";
  mixer.Stop(&source);
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

}  // namespace
}  // namespace platform::desktop
