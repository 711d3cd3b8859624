/*
 * Drives one source through a stepped loop and checks two things: its own clock and state, and the
 * exact calls that reach the output. The fixture installs a recording output for the current
 * runtime, so commands on the source and global pauses land in one ordered list of strings. Clips
 * here have a name and a length but no file.
 */
#include "platform/media/audio/audio_source.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/media/audio/global_audio.hpp"

namespace platform::media {
namespace {

using testing::ElementsAre;

// Writes what reaches the output.
class RecordingOutput : public IAudioOutput {
 public:
  std::vector<std::string> calls;
  void Play(const AudioSource&, const AudioClip& clip, bool loop, float scale,
            bool oneShot) override {
    // Gives, for example, "play chime loop x1" or "one-shot pop x0.5".
    calls.push_back(fmt::format("{} {}{} x{}", oneShot ? "one-shot" : "play", clip.Name(),
                                loop ? " loop" : "", scale));
  }
  void Stop(const AudioSource&) override { calls.push_back("stop"); }
  void SetPaused(const AudioSource&, bool paused) override {
    calls.push_back(paused ? "pause" : "unpause");
  }
  void SetVolume(const AudioSource&, float volume) override {
    calls.push_back(fmt::format("volume {}", volume));
  }
  void SetGlobalPause(bool paused) override {
    calls.push_back(paused ? "global pause" : "global resume");
  }
};

class AudioSourceTest : public testing::Test {
 protected:
  AudioSourceTest() { GlobalAudio::SetOutput(output_); }
  ~AudioSourceTest() override {
    // The body runs before the members are destroyed, so the recorder is still alive for this
    // call. Both settings belong to the runtime, not to the fixture, and are put back to their
    // defaults.
    GlobalAudio::SetPaused(false);
    GlobalAudio::SetOutput(nullptr);
  }

  TestLoop loop_;
  Engine engine_{loop_};
  std::shared_ptr<RecordingOutput> output_ = std::make_shared<RecordingOutput>();
  AudioSource& source_ = engine_.CreateGameObject("Speaker").AddComponent<AudioSource>();
  std::shared_ptr<AudioClip> clip_ = std::make_shared<AudioClip>("chime", 0.5);
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInRealTimeWhateverTheTimeScale) {
  source_.SetClip(clip_);
  // A time scale of 0 would freeze scaled time, so progress below shows that the unscaled delta is
  // used.
  loop_.SetTimeScale(0);
  source_.Play();
  loop_.Step(0.25);
  EXPECT_TRUE(source_.IsPlaying());
  EXPECT_EQ(source_.Time(), 0.25);
  loop_.Step(0.25);
  EXPECT_FALSE(source_.IsPlaying());

  source_.SetLoop(true);
  source_.Play();
  // Three steps make 0.75 s, which wraps in the 0.5 s clip to 0.25.
  for (int i = 0; i < 3; ++i) loop_.Step(0.25);
  EXPECT_TRUE(source_.IsPlaying());
  EXPECT_EQ(source_.Time(), 0.25);
  // The first clip ran out by itself, and a natural end sends no "stop".
  EXPECT_THAT(output_->calls, ElementsAre("play chime x1", "play chime loop x1"));
}

TEST_F(AudioSourceTest, PausesHoldThePlaceAndOneShotsPlayOverTheClip) {
  source_.SetClip(clip_);
  source_.Play();
  // The pop's 1 s is used up as 0.25 here, 0.25 after UnPause and 0.5 at the end; the two paused
  // steps take nothing from it.
  source_.PlayOneShot(std::make_shared<AudioClip>("pop", 1.0), 0.5);
  loop_.Step(0.25);

  GlobalAudio::SetPaused(true);
  loop_.Step(0.25);
  EXPECT_TRUE(source_.IsPlaying());  // the global pause holds it without stopping it
  EXPECT_EQ(source_.Time(), 0.25);
  GlobalAudio::SetPaused(false);

  source_.Pause();
  loop_.Step(0.25);
  EXPECT_FALSE(source_.IsPlaying());
  source_.UnPause();
  loop_.Step(0.25);  // the clip ends; the one-shot plays on
  EXPECT_TRUE(source_.IsPlaying());
  loop_.Step(0.5);
  EXPECT_FALSE(source_.IsPlaying());

  source_.PlayOneShot(clip_);
  source_.GetGameObject().SetActive(false);  // disabling stops everything
  EXPECT_FALSE(source_.IsPlaying());
  // The single "stop" comes from disabling the object while the last one-shot is still counting
  // down.
  EXPECT_THAT(output_->calls,
              ElementsAre("play chime x1", "one-shot pop x0.5", "global pause", "global resume",
                          "pause", "unpause", "one-shot chime x1", "stop"));
}

}  // namespace
}  // namespace platform::media
